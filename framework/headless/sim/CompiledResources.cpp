#include "framework/headless/sim/CompiledResources.h"

#include "framework/headless/sim/DialogTemplateFormat.h"
#include "framework/headless/sim/HostFiles.h"
#include "framework/headless/sim/TextEncoding.h"

#include <stdexcept>
#include <strings.h>
#include <utility>

namespace headless::detail {

namespace {

constexpr int kRtDialog = 5;
constexpr int kRtString = 6;
constexpr int kRtGroupIcon = 14;

// Reads the little-endian fields of a compiled resource file, or of one resource's data.
class CResourceReader {
public:
    CResourceReader(const std::string& bytes, std::size_t begin, std::size_t end)
        : m_bytes(bytes), m_pos(begin), m_end(end) {}

    bool AtEnd() const { return m_pos >= m_end; }
    std::size_t Position() const { return m_pos; }
    void Skip(std::size_t count) {
        Need(count);
        m_pos += count;
    }
    // The data of every resource begins on a multiple of four bytes from the start of the file.
    void AlignToDword() { m_pos = (m_pos + 3) & ~std::size_t(3); }

    DWORD Dword() { return Take(4); }
    int Word() { return static_cast<int>(Take(2)); }

    // A resource's type or name: a number after the mark 0xFFFF, or a text, which gives -1.
    int Name() {
        if (m_pos + 2 <= m_end && Peek(0) == 0xFF && Peek(1) == 0xFF) {
            Skip(2);
            return Word();
        }
        while (Word() != 0) {
        }
        return -1;
    }

private:
    unsigned Peek(std::size_t offset) const {
        return static_cast<unsigned char>(m_bytes[m_pos + offset]);
    }

    void Need(std::size_t count) const {
        if (m_pos + count > m_end) {
            throw std::runtime_error("the compiled resources are cut short");
        }
    }

    DWORD Take(std::size_t count) {
        Need(count);
        DWORD value = 0;
        for (std::size_t i = count; i > 0; --i) {
            value = value << 8 | Peek(i - 1);
        }
        m_pos += count;
        return value;
    }

    const std::string& m_bytes;
    std::size_t m_pos;
    std::size_t m_end;
};

std::string Ansi(const std::u16string& text) {
    std::string ansi;
    for (const char16_t unit : text) {
        AppendAnsi(unit, ansi);
    }
    return ansi;
}

// The system's name of a predefined window class, which a template names by number or by its
// name in any case.
std::string ClassName(const dialog_template::NameOrNumber& name) {
    const std::string text = Ansi(name.text);
    const std::pair<int, const char*> classes[] = {
        {0x80, "Button"}, {0x81, "Edit"}, {0x82, "Static"}};
    for (const auto& [number, systemName] : classes) {
        if (name.number == number || strcasecmp(text.c_str(), systemName) == 0) {
            return systemName;
        }
    }
    if (name.number >= 0) {
        throw std::runtime_error("a control of a predefined class the program does not use");
    }
    return text;
}

WindowTemplate FromTemplate(const dialog_template::Window& window) {
    WindowTemplate made;
    made.id = window.id;
    made.text = Ansi(window.text.text); // empty for a picture named by its resource id
    made.style = window.style;
    made.exStyle = window.exStyle;
    made.rect = CRect{window.x, window.y, window.x + window.cx, window.y + window.cy};
    return made;
}

DialogTemplate ReadDialog(const std::string& bytes, std::size_t begin, std::size_t end) {
    const std::optional<dialog_template::Template> read = dialog_template::Read(
        reinterpret_cast<const unsigned char*>(bytes.data()) + begin, end - begin);
    if (!read) {
        throw std::runtime_error("a dialog template that is not an extended one");
    }
    DialogTemplate dialog;
    static_cast<WindowTemplate&>(dialog) = FromTemplate(read->dialog);
    dialog.className = "#32770";
    dialog.fontCharset = read->fontCharset;
    for (const dialog_template::Window& control : read->controls) {
        dialog.controls.push_back(FromTemplate(control));
        dialog.controls.back().className = ClassName(control.windowClass);
    }
    return dialog;
}

// Block n of the string table holds the sixteen strings from (n - 1) * 16 on, each a count of
// characters and the characters; an empty one is absent.
void ReadStringBlock(CResourceReader reader, int block, std::map<UINT, std::string>& strings) {
    for (int index = 0; index < 16 && !reader.AtEnd(); ++index) {
        std::string text;
        for (int length = reader.Word(); length > 0; --length) {
            AppendAnsi(static_cast<char32_t>(reader.Word()), text);
        }
        if (!text.empty()) {
            strings[static_cast<UINT>((block - 1) * 16 + index)] = std::move(text);
        }
    }
}

} // namespace

CompiledResources ReadCompiledResources(const std::string& bytes) {
    CompiledResources resources;
    CResourceReader file(bytes, 0, bytes.size());
    while (!file.AtEnd()) {
        const std::size_t start = file.Position();
        const DWORD dataSize = file.Dword();
        const DWORD headerSize = file.Dword();
        const int type = file.Name();
        const int name = file.Name();
        const std::size_t dataStart = start + headerSize;
        if (dataStart < file.Position() || dataStart + dataSize > bytes.size()) {
            throw std::runtime_error("the compiled resources are cut short");
        }
        const CResourceReader data(bytes, dataStart, dataStart + dataSize);
        const auto id = static_cast<UINT>(name);
        switch (name >= 0 ? type : -1) {
        case kRtDialog:
            resources.dialogs[id] = ReadDialog(bytes, dataStart, dataStart + dataSize);
            break;
        case kRtString:
            ReadStringBlock(data, name, resources.strings);
            break;
        case kRtGroupIcon:
            resources.icons.insert(id);
            break;
        default: // named resources, and kinds the program does not use
            break;
        }
        file.Skip(dataStart + dataSize - file.Position());
        file.AlignToDword();
    }
    return resources;
}

const CompiledResources& ProgramResources() {
    static const CompiledResources resources = [] {
        const std::optional<std::string> bytes = ReadHostFile(VELKAN_COMPILED_RESOURCES);
        if (!bytes) {
            throw std::runtime_error("cannot read " VELKAN_COMPILED_RESOURCES);
        }
        return ReadCompiledResources(*bytes);
    }();
    return resources;
}

} // namespace headless::detail
