#include "framework/headless/sim/CompiledResources.h"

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

// A resource type or name, or a control's class or title: a number, or a text.
struct NameOrNumber {
    int number; // -1 for a text
    std::string text;
};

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
    // The data of every resource, and every control of a dialog template, begins on a multiple
    // of four bytes from the start of the file.
    void AlignToDword() { m_pos = (m_pos + 3) & ~std::size_t(3); }

    DWORD Dword() { return Take(4); }
    int Word() { return static_cast<int>(Take(2)); }
    int Short() { return static_cast<short>(Take(2)); }
    int Byte() { return static_cast<int>(Take(1)); }

    // UTF-16 text up to a terminating zero, in the ANSI code page.
    std::string Text() {
        std::string ansi;
        for (int unit = Word(); unit != 0; unit = Word()) {
            AppendAnsi(static_cast<char32_t>(unit), ansi);
        }
        return ansi;
    }

    // A number follows the mark 0xFFFF; anything else is a text.
    NameOrNumber Name() {
        if (m_pos + 2 <= m_end && Peek(0) == 0xFF && Peek(1) == 0xFF) {
            Skip(2);
            return {Word(), {}};
        }
        return {-1, Text()};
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

// The system's name of a predefined window class, which a template names by number or by its
// name in any case.
std::string ClassName(const NameOrNumber& name) {
    const std::pair<int, const char*> classes[] = {
        {0x80, "Button"}, {0x81, "Edit"}, {0x82, "Static"}};
    for (const auto& [number, systemName] : classes) {
        if (name.number == number || strcasecmp(name.text.c_str(), systemName) == 0) {
            return systemName;
        }
    }
    if (name.number >= 0) {
        throw std::runtime_error("a control of a predefined class the program does not use");
    }
    return name.text;
}

CRect ReadRectangle(CResourceReader& reader) {
    const int x = reader.Short();
    const int y = reader.Short();
    const int cx = reader.Short();
    const int cy = reader.Short();
    return CRect{x, y, x + cx, y + cy};
}

// An extended dialog template (DIALOGEX), the form that the program's script uses.
DialogTemplate ReadDialog(CResourceReader reader) {
    DialogTemplate dialog;
    if (reader.Word() != 1 || reader.Word() != 0xFFFF) {
        throw std::runtime_error("a dialog template that is not an extended one");
    }
    reader.Dword(); // help id
    dialog.exStyle = reader.Dword();
    dialog.style = reader.Dword();
    const int count = reader.Word();
    dialog.rect = ReadRectangle(reader);
    reader.Name(); // menu
    reader.Name(); // window class
    dialog.className = "#32770";
    dialog.text = reader.Text(); // the caption
    if ((dialog.style & DS_SETFONT) != 0) {
        reader.Skip(5); // size, weight and italic
        dialog.fontCharset = reader.Byte();
        reader.Text(); // typeface
    }
    for (int i = 0; i < count; ++i) {
        reader.AlignToDword();
        WindowTemplate control;
        reader.Dword(); // help id
        control.exStyle = reader.Dword();
        control.style = reader.Dword();
        control.rect = ReadRectangle(reader);
        control.id = static_cast<int>(reader.Dword());
        control.className = ClassName(reader.Name());
        control.text = reader.Name().text; // empty for a picture named by its resource id
        reader.Skip(static_cast<std::size_t>(reader.Word())); // creation data
        dialog.controls.push_back(std::move(control));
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
        const NameOrNumber type = file.Name();
        const NameOrNumber name = file.Name();
        const std::size_t dataStart = start + headerSize;
        if (dataStart < file.Position() || dataStart + dataSize > bytes.size()) {
            throw std::runtime_error("the compiled resources are cut short");
        }
        const CResourceReader data(bytes, dataStart, dataStart + dataSize);
        const auto id = static_cast<UINT>(name.number);
        switch (name.number >= 0 ? type.number : -1) {
        case kRtDialog:
            resources.dialogs[id] = ReadDialog(data);
            break;
        case kRtString:
            ReadStringBlock(data, name.number, resources.strings);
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
