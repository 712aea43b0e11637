/*
 * Reads a compiled resource file into the dialog templates, string table and icon ids that the
 * headless backend uses. ReadCompiledResources walks the entries one after another. Each entry is
 * a header giving the data size, header size, type and name, followed by its data. The reader
 * checks the sizes against the file, then passes dialog and string data to ReadDialog and
 * ReadStringBlock. UTF-16 texts become ANSI bytes through AppendAnsi. ProgramResources reads the
 * program's own file once, at first use, and any malformed input ends in std::runtime_error.
 */
#include "framework/headless/sim/CompiledResources.h"

#include "framework/headless/sim/HostFiles.h"
#include "framework/headless/sim/TextEncoding.h"
#include "tools/resfmt/DialogTemplate.h"
#include "tools/resfmt/FieldReader.h"

#include <stdexcept>
#include <utility>

namespace headless::detail {

namespace {

// Resource type numbers of the standard format: dialog, string table block and group icon.
constexpr int kRtDialog = 5;
constexpr int kRtString = 6;
constexpr int kRtGroupIcon = 14;

constexpr const char* kCutShort = "the compiled resources are cut short";

std::string Ansi(const std::u16string& text) {
    std::string ansi;
    for (const char16_t unit : text) {
        AppendAnsi(unit, ansi);
    }
    return ansi;
}

// The system's name of a control's class: a predefined one, or the name that the template gives.
std::string ClassName(const resfmt::NameOrNumber& name) {
    // An empty answer means the name is not one of the predefined classes.
    const std::u16string predefined = resfmt::PredefinedClassName(name);
    if (!predefined.empty()) {
        return Ansi(predefined);
    }
    // A class given by a number that is not predefined has no name a simulated window could carry,
    // so it is refused.
    if (name.number >= 0) {
        throw std::runtime_error("a control of a class that the system does not predefine, "
                                 "named by number");
    }
    return Ansi(name.text);
}

WindowTemplate FromTemplate(const resfmt::DialogItem& window) {
    WindowTemplate made;
    made.id = window.id;
    made.text = Ansi(window.text.text); // empty for a picture named by its resource id
    made.style = window.style;
    made.exStyle = window.exStyle;
    // The template gives left, top, width and height, while CRect takes right and bottom: x 7, y
    // 7, cx 50, cy 14 gives 7,7,57,21.
    made.rect = CRect{window.x, window.y, window.x + window.cx, window.y + window.cy};
    return made;
}

DialogTemplate ReadDialog(const unsigned char* bytes, std::size_t size) {
    const std::optional<resfmt::DialogLayout> read = resfmt::ReadDialogTemplate(bytes, size);
    if (!read) {
        throw std::runtime_error("a dialog template that is not an extended one");
    }
    DialogTemplate dialog;
    // The dialog's own fields fill the WindowTemplate base. Its class is then always the system's
    // dialog class, whatever the template names.
    static_cast<WindowTemplate&>(dialog) = FromTemplate(read->dialog);
    dialog.className = "#32770";
    dialog.fontCharset = read->fontCharset;
    for (const resfmt::DialogItem& control : read->controls) {
        dialog.controls.push_back(FromTemplate(control));
        // FromTemplate leaves the class name alone, so it is set here for each control.
        dialog.controls.back().className = ClassName(control.windowClass);
    }
    return dialog;
}

// Block n of the string table holds the sixteen strings from (n - 1) * 16 on, each a count of
// characters and the characters; an empty one is absent.
void ReadStringBlock(const unsigned char* bytes, std::size_t size, int block,
                     std::map<UINT, std::string>& strings) {
    resfmt::CFieldReader reader(bytes, size);
    // Block 2 holds ids 16 to 31, so its string at index 3 becomes id 19. Reading stops early when
    // the data ends before sixteen strings.
    for (int index = 0; index < 16 && !reader.AtEnd(); ++index) {
        std::string text;
        for (int length = reader.Word(); length > 0; --length) {
            AppendAnsi(static_cast<char32_t>(reader.Word()), text);
        }
        if (!text.empty()) {
            strings[static_cast<UINT>((block - 1) * 16 + index)] = std::move(text);
        }
    }
    // A block whose reading did not finish cleanly is refused as cut short.
    if (!reader.Complete()) {
        throw std::runtime_error(kCutShort);
    }
}

} // namespace

CompiledResources ReadCompiledResources(const std::string& bytes) {
    CompiledResources resources;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    resfmt::CFieldReader file(data, bytes.size());
    while (!file.AtEnd()) {
        const std::size_t start = file.Offset();
        const std::size_t dataSize = file.Dword();
        const std::size_t headerSize = file.Dword();
        const resfmt::NameOrNumber type = file.Name();
        const resfmt::NameOrNumber name = file.Name();
        const std::size_t dataStart = start + headerSize;
        // The header may not end before the fields already read, and the data must lie inside the
        // file. Checking dataStart first keeps the subtraction from wrapping. Example: start 32
        // and header size 32 put the data at 64, so in a 100-byte file any data size above 36 is
        // cut short.
        if (!file.Complete() || dataStart < file.Offset() || dataStart > bytes.size() ||
            dataSize > bytes.size() - dataStart) {
            throw std::runtime_error(kCutShort);
        }
        // A named resource has number -1, and the switch sends it to default, so this cast is used
        // only for numbered names.
        const auto id = static_cast<UINT>(name.number);
        switch (name.number >= 0 ? type.number : -1) {
        case kRtDialog:
            resources.dialogs[id] = ReadDialog(data + dataStart, dataSize);
            break;
        case kRtString:
            // A string block is named by its block number, counted from 1.
            ReadStringBlock(data + dataStart, dataSize, name.number, resources.strings);
            break;
        case kRtGroupIcon:
            resources.icons.insert(id);
            break;
        default: // named resources, and kinds the program does not use
            break;
        }
        // Skips from wherever the header reading stopped to the end of the data, however much of
        // the data the handlers above read.
        file.Skip(dataStart + dataSize - file.Offset());
        // Every resource begins on a multiple of four bytes from the start of the file.
        file.AlignToDword();
    }
    return resources;
}

const CompiledResources& ProgramResources() {
    // A function-local static is initialised once, on first call. If the initialisation throws,
    // the language has the next call try again.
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
