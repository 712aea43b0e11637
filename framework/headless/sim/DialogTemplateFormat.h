#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The layout of an extended dialog template (DLGTEMPLATEEX), the form that the launcher's
// resource script gives its dialogs, as the resource compiler writes it into the compiled
// resources and into the executable. Read by the headless backend from the compiled resources
// and by the end-to-end tests' probe from the launcher's executable, so it needs nothing of
// either: plain bytes in, plain fields out, texts as UTF-16.
namespace dialog_template {

// A class or a text: the mark 0xFFFF and a number, or a text up to a terminating zero.
struct NameOrNumber {
    int number = -1; // -1 for a text
    std::u16string text;
};

// The window or one control, its place and size in dialog units.
struct Window {
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int id = 0; // 0 for the dialog itself
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    NameOrNumber windowClass; // the dialog's: an empty text for the system's dialog class
    NameOrNumber text;        // the dialog's caption is always a text
};

struct Template {
    Window dialog;
    int fontCharset = -1; // -1 when the template names no font
    std::vector<Window> controls;
};

namespace detail {

// Takes the little-endian fields one after the other; a field beyond the end spoils the reading.
class CFields {
public:
    CFields(const unsigned char* bytes, std::size_t size) : m_bytes(bytes), m_size(size) {}

    bool Complete() const { return m_complete; }

    std::uint32_t Take(std::size_t count) {
        if (m_offset + count > m_size) {
            m_complete = false;
            m_offset = m_size;
            return 0;
        }
        std::uint32_t value = 0;
        for (std::size_t i = count; i > 0; --i) {
            value = value << 8 | m_bytes[m_offset + i - 1];
        }
        m_offset += count;
        return value;
    }
    int Word() { return static_cast<int>(Take(2)); }
    int Short() { return static_cast<std::int16_t>(Take(2)); }

    void Skip(std::size_t count) {
        for (; count > 0 && m_complete; --count) {
            Take(1);
        }
    }
    // Every control begins on a multiple of four bytes from the template's start.
    void AlignToDword() { Skip((4 - m_offset % 4) % 4); }

    std::u16string Text() {
        std::u16string text;
        for (int unit = Word(); m_complete && unit != 0; unit = Word()) {
            text += static_cast<char16_t>(unit);
        }
        return text;
    }
    NameOrNumber Name() {
        if (m_offset + 2 <= m_size && m_bytes[m_offset] == 0xFF && m_bytes[m_offset + 1] == 0xFF) {
            Take(2);
            return {Word(), {}};
        }
        return {-1, Text()};
    }

    void Place(Window& window) {
        window.x = Short();
        window.y = Short();
        window.cx = Short();
        window.cy = Short();
    }

private:
    const unsigned char* m_bytes;
    std::size_t m_size;
    std::size_t m_offset = 0;
    bool m_complete = true;
};

} // namespace detail

// The template of these bytes; empty when they hold another form or are cut short.
inline std::optional<Template> Read(const unsigned char* bytes, std::size_t size) {
    constexpr std::uint32_t kSetFont = 0x40; // DS_SETFONT: the header names a font
    detail::CFields fields(bytes, size);
    if (fields.Word() != 1 || fields.Word() != 0xFFFF) {
        return std::nullopt;
    }
    Template read;
    fields.Take(4); // help id
    read.dialog.exStyle = fields.Take(4);
    read.dialog.style = fields.Take(4);
    const int count = fields.Word();
    fields.Place(read.dialog);
    fields.Name(); // menu
    read.dialog.windowClass = fields.Name();
    read.dialog.text.text = fields.Text();
    if ((read.dialog.style & kSetFont) != 0) {
        fields.Skip(5); // size, weight and italic
        read.fontCharset = static_cast<int>(fields.Take(1));
        fields.Text(); // typeface
    }
    for (int item = 0; item < count && fields.Complete(); ++item) {
        fields.AlignToDword();
        Window control;
        fields.Take(4); // help id
        control.exStyle = fields.Take(4);
        control.style = fields.Take(4);
        fields.Place(control);
        control.id = static_cast<int>(fields.Take(4));
        control.windowClass = fields.Name();
        control.text = fields.Name();
        fields.Skip(static_cast<std::size_t>(fields.Word())); // creation data
        read.controls.push_back(std::move(control));
    }
    if (!fields.Complete()) {
        return std::nullopt;
    }
    return read;
}

} // namespace dialog_template
