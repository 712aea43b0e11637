#include "tools/resfmt/DialogTemplate.h"

#include "framework/AfxConstants.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace resfmt {

namespace {

// Where the header's style and its number of controls stand: after the version and the mark
// (a word each), the help id and the extended style (a double word each).
constexpr std::size_t kStyleOffset = 12;
constexpr std::size_t kCountOffset = 16;

// The classes that the system predefines for the controls of dialogs, with the number by which
// a template may name each. The one table that the headless backend and the probe both name
// classes from.
constexpr std::pair<int, std::u16string_view> kPredefinedClasses[] = {
    {0x80, u"Button"},  {0x81, u"Edit"},      {0x82, u"Static"},
    {0x83, u"ListBox"}, {0x84, u"ScrollBar"}, {0x85, u"ComboBox"}};

// Whether two names are the same, whatever the case of their ASCII letters, as the system
// compares the names of classes.
bool SameName(std::u16string_view first, std::u16string_view second) {
    const auto lower = [](char16_t unit) {
        return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
    };
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [&](char16_t one, char16_t other) { return lower(one) == lower(other); });
}

void Place(CFieldReader& fields, DialogItem& item) {
    item.x = fields.Short();
    item.y = fields.Short();
    item.cx = fields.Short();
    item.cy = fields.Short();
}

void Put(std::vector<unsigned char>& bytes, std::size_t offset, std::uint32_t value,
         std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

} // namespace

std::optional<DialogLayout> ReadDialogTemplate(const unsigned char* bytes, std::size_t size) {
    CFieldReader fields(bytes, size);
    if (fields.Word() != 1 || fields.Word() != 0xFFFF) {
        return std::nullopt;
    }
    DialogLayout read;
    fields.Dword(); // help id
    read.dialog.exStyle = fields.Dword();
    read.dialog.style = fields.Dword();
    const int count = fields.Word();
    Place(fields, read.dialog);
    fields.Name(); // menu
    read.dialog.windowClass = fields.Name();
    read.dialog.text.text = fields.Text();
    if ((read.dialog.style & DS_SETFONT) != 0) {
        fields.Skip(5); // size, weight and italic
        read.fontCharset = fields.Byte();
        fields.Text(); // typeface
    }
    // Every control begins on a multiple of four bytes from the template's start.
    for (int item = 0; item < count && fields.Complete(); ++item) {
        fields.AlignToDword();
        DialogItem control;
        fields.Dword(); // help id
        control.exStyle = fields.Dword();
        control.style = fields.Dword();
        Place(fields, control);
        control.id = static_cast<int>(fields.Dword());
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

std::u16string PredefinedClassName(const NameOrNumber& name) {
    for (const auto& [number, className] : kPredefinedClasses) {
        if (name.number < 0 ? SameName(name.text, className) : name.number == number) {
            return std::u16string(className);
        }
    }
    return {};
}

std::vector<unsigned char> HiddenWithoutControls(const unsigned char* bytes, std::size_t size) {
    const std::optional<DialogLayout> read = ReadDialogTemplate(bytes, size);
    if (!read) {
        return {};
    }
    std::vector<unsigned char> hidden(bytes, bytes + size);
    Put(hidden, kStyleOffset, read->dialog.style & ~static_cast<std::uint32_t>(WS_VISIBLE), 4);
    Put(hidden, kCountOffset, 0, 2);
    return hidden;
}

} // namespace resfmt
