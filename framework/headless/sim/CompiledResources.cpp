#include "framework/headless/sim/CompiledResources.h"

#include "framework/headless/sim/TextEncoding.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace headless::detail {

namespace {

constexpr std::uint16_t kRtIcon = 3;
constexpr std::uint16_t kRtDialog = 5;
constexpr std::uint16_t kRtString = 6;
constexpr std::uint16_t kRtGroupIcon = 14;
constexpr DWORD kDsSetFont = 0x40;
constexpr DWORD kDsShellFont = 0x48;

// A resource type or name: a number, or a text.
struct NameOrOrdinal {
    bool isOrdinal = false;
    std::uint16_t ordinal = 0;
    std::string text;
};

// Reads the little-endian fields of a resource file or of one resource's data.
class CResourceReader {
public:
    CResourceReader(const std::string& bytes, std::size_t begin, std::size_t end)
        : m_bytes(bytes), m_pos(begin), m_end(end) {}

    bool AtEnd() const { return m_pos >= m_end; }
    std::size_t Position() const { return m_pos; }

    std::uint16_t Word() {
        Need(2);
        const std::uint16_t value = static_cast<std::uint16_t>(ByteAt(0) | (ByteAt(1) << 8));
        m_pos += 2;
        return value;
    }

    DWORD Dword() {
        Need(4);
        const DWORD value = static_cast<DWORD>(ByteAt(0)) | static_cast<DWORD>(ByteAt(1)) << 8 |
                            static_cast<DWORD>(ByteAt(2)) << 16 |
                            static_cast<DWORD>(ByteAt(3)) << 24;
        m_pos += 4;
        return value;
    }

    short Short() { return static_cast<short>(Word()); }

    unsigned char Byte() {
        Need(1);
        return static_cast<unsigned char>(m_bytes[m_pos++]);
    }

    // Text of UTF-16 code units up to a terminating zero, in the ANSI code page.
    std::string Text() {
        std::string ansi;
        for (std::uint16_t unit = Word(); unit != 0; unit = Word()) {
            AppendAnsi(unit, ansi);
        }
        return ansi;
    }

    // Text of a counted length, as the string table holds it.
    std::string CountedText() {
        std::string ansi;
        for (std::uint16_t length = Word(); length > 0; --length) {
            AppendAnsi(Word(), ansi);
        }
        return ansi;
    }

    NameOrOrdinal NameOrNumber() {
        NameOrOrdinal name;
        if (PeekWord() == 0xFFFF) {
            Word();
            name.isOrdinal = true;
            name.ordinal = Word();
        } else {
            name.text = Text();
        }
        return name;
    }

    void Skip(std::size_t count) {
        Need(count);
        m_pos += count;
    }

    // Moves on to the next multiple of four bytes from the start of the file; the data of
    // every resource begins on one.
    void AlignToDword() { m_pos = (m_pos + 3) & ~std::size_t(3); }

private:
    std::uint16_t PeekWord() {
        Need(2);
        return static_cast<std::uint16_t>(ByteAt(0) | (ByteAt(1) << 8));
    }

    unsigned ByteAt(std::size_t offset) const {
        return static_cast<unsigned char>(m_bytes[m_pos + offset]);
    }

    void Need(std::size_t count) const {
        if (m_pos + count > m_end) {
            throw std::runtime_error("the compiled resources are cut short");
        }
    }

    const std::string& m_bytes;
    std::size_t m_pos;
    std::size_t m_end;
};

// The predefined window classes, which a template names by number.
std::string ClassName(const NameOrOrdinal& name) {
    if (!name.isOrdinal) {
        return name.text;
    }
    switch (name.ordinal) {
    case 0x80:
        return "Button";
    case 0x81:
        return "Edit";
    case 0x82:
        return "Static";
    case 0x83:
        return "ListBox";
    case 0x84:
        return "ScrollBar";
    case 0x85:
        return "ComboBox";
    default:
        throw std::runtime_error("a control of an unknown predefined class");
    }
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
    const std::uint16_t count = reader.Word();
    dialog.rect = ReadRectangle(reader);
    reader.NameOrNumber(); // menu
    reader.NameOrNumber(); // window class
    dialog.caption = reader.Text();
    if ((dialog.style & kDsSetFont) != 0 || (dialog.style & kDsShellFont) == kDsShellFont) {
        reader.Skip(5); // size, weight and italic
        dialog.fontCharset = reader.Byte();
        reader.Text(); // typeface
    }
    for (std::uint16_t i = 0; i < count; ++i) {
        reader.AlignToDword();
        ControlTemplate control;
        reader.Dword(); // help id
        control.exStyle = reader.Dword();
        control.style = reader.Dword();
        control.rect = ReadRectangle(reader);
        control.id = static_cast<int>(reader.Dword());
        control.className = ClassName(reader.NameOrNumber());
        const NameOrOrdinal title = reader.NameOrNumber();
        control.text = title.isOrdinal ? std::string() : title.text;
        reader.Skip(reader.Word()); // creation data
        dialog.controls.push_back(std::move(control));
    }
    return dialog;
}

// One block of the string table holds the sixteen strings from (block - 1) * 16 on; an
// empty one is absent.
void ReadStringBlock(CResourceReader reader, std::uint16_t block,
                     std::map<UINT, std::string>& strings) {
    for (UINT index = 0; index < 16 && !reader.AtEnd(); ++index) {
        std::string text = reader.CountedText();
        if (!text.empty()) {
            strings[(block - 1u) * 16u + index] = std::move(text);
        }
    }
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

CompiledResources ReadCompiledResources(const std::string& bytes) {
    CompiledResources resources;
    std::size_t start = 0;
    while (start < bytes.size()) {
        CResourceReader file(bytes, start, bytes.size());
        const DWORD dataSize = file.Dword();
        const DWORD headerSize = file.Dword();
        const NameOrOrdinal type = file.NameOrNumber();
        const NameOrOrdinal name = file.NameOrNumber();
        const std::size_t dataStart = start + headerSize;
        if (dataStart < file.Position() || dataStart + dataSize > bytes.size()) {
            throw std::runtime_error("the compiled resources are cut short");
        }
        const CResourceReader data(bytes, dataStart, dataStart + dataSize);
        if (type.isOrdinal && name.isOrdinal) {
            switch (type.ordinal) {
            case kRtDialog:
                resources.dialogs[name.ordinal] = ReadDialog(data);
                break;
            case kRtString:
                ReadStringBlock(data, name.ordinal, resources.strings);
                break;
            case kRtGroupIcon:
                resources.icons.insert(name.ordinal);
                break;
            case kRtIcon: // the images of a group, which the program never names
            default:
                break;
            }
        }
        // Each resource begins on a multiple of four bytes.
        start = (dataStart + dataSize + 3) & ~std::size_t(3);
    }
    return resources;
}

const CompiledResources& ProgramResources() {
    static const CompiledResources resources =
        ReadCompiledResources(ReadWholeFile(VELKAN_COMPILED_RESOURCES));
    return resources;
}

} // namespace headless::detail
