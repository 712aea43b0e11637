/*
 * Reads an extended dialog template, fetched from an executable loaded as data, into a
 * DialogTemplate of the dialog window and its controls. CTemplateFields is a cursor over the bytes
 * that takes fixed-size fields, terminated UTF-16 texts and name-or-number fields in the order the
 * format lays them out. Once any field would run past the end, the cursor stays at the end and
 * Complete turns false, so later reads yield zeros and ReadDialogTemplate checks only once, after
 * the last control. ClassOf turns numbered classes into the names the system gives them.
 */
#include "DialogTemplate.h"

#include <cstring>
#include <utility>

namespace {

// An extended template opens with version 1 and then 0xFFFF; bytes that begin with any other words
// are rejected.
constexpr WORD kExtendedVersion = 1;
constexpr WORD kExtendedSignature = 0xFFFF;
// In a name field a first word of 0xFFFF means a 16-bit number follows in place of text.
constexpr WORD kNumberMark = 0xFFFF;

// A class or text field: empty, a terminated UTF-16 text, or the mark 0xFFFF and a number.
struct NameOrNumber {
    bool isNumber = false;
    WORD number = 0;
    std::wstring text;
};

// Takes the little-endian fields of a template one after the other. A field beyond the end
// spoils the whole reading.
class CTemplateFields {
public:
    explicit CTemplateFields(const std::vector<BYTE>& bytes) : m_bytes(bytes) {}

    bool Complete() const { return m_complete; }

    template <typename T> T Take() {
        T value{};
        // With three bytes left, Take<DWORD> returns 0 and moves to the end, so every later Take
        // fails too.
        if (m_offset + sizeof value > m_bytes.size()) {
            m_complete = false;
            m_offset = m_bytes.size();
            return value;
        }
        // Windows is little-endian, so a plain copy gives the field's value.
        std::memcpy(&value, m_bytes.data() + m_offset, sizeof value);
        m_offset += sizeof value;
        return value;
    }

    // Once incomplete the cursor never recovers: later skips leave it at the end.
    void Skip(size_t count) {
        m_complete = m_complete && m_offset + count <= m_bytes.size();
        m_offset = m_complete ? m_offset + count : m_bytes.size();
    }

    // Every control of a template begins on a multiple of four bytes from its start.
    void AlignToDword() { Skip((4 - m_offset % 4) % 4); }

    std::wstring Text() {
        std::wstring text;
        // Consumes the terminating zero; an empty text is just two zero bytes.
        for (WORD unit = Take<WORD>(); m_complete && unit != 0; unit = Take<WORD>()) {
            text += static_cast<wchar_t>(unit);
        }
        return text;
    }

    NameOrNumber Name() {
        // Peek is reached only after two bytes are known to remain. A number takes four bytes; an
        // empty field is one zero word and gives empty text.
        if (m_offset + sizeof(WORD) <= m_bytes.size() && Peek() == kNumberMark) {
            Take<WORD>();
            return {true, Take<WORD>(), {}};
        }
        return {false, 0, Text()};
    }

private:
    WORD Peek() const {
        WORD value = 0;
        std::memcpy(&value, m_bytes.data() + m_offset, sizeof value);
        return value;
    }

    // A reference: the vector must outlive the cursor.
    const std::vector<BYTE>& m_bytes;
    size_t m_offset = 0;
    bool m_complete = true;
};

// The system's name of a class that a template names by number, or by its own name.
std::wstring ClassOf(const NameOrNumber& name) {
    // Any other number prints as # and decimal, so 0x86 gives #134.
    static constexpr std::pair<WORD, const wchar_t*> kPredefined[] = {
        {0x80, L"Button"},  {0x81, L"Edit"},      {0x82, L"Static"},
        {0x83, L"ListBox"}, {0x84, L"ScrollBar"}, {0x85, L"ComboBox"}};
    if (!name.isNumber) {
        return name.text;
    }
    for (const auto& [number, className] : kPredefined) {
        if (name.number == number) {
            return className;
        }
    }
    return L"#" + std::to_wstring(name.number);
}

void ReadPlace(CTemplateFields& fields, TemplateWindow& window) {
    window.x = fields.Take<short>();
    window.y = fields.Take<short>();
    window.cx = fields.Take<short>();
    window.cy = fields.Take<short>();
}

} // namespace

UniqueModule LoadResources(const std::wstring& executable) {
    return UniqueModule(LoadLibraryExW(executable.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
}

std::vector<BYTE> DialogTemplateBytes(HMODULE module, LPCWSTR name) {
    HRSRC resource = FindResourceW(module, name, RT_DIALOG);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const auto* bytes = static_cast<const BYTE*>(loaded ? LockResource(loaded) : nullptr);
    if (!bytes) {
        return {};
    }
    return std::vector<BYTE>(bytes, bytes + SizeofResource(module, resource));
}

bool ReadDialogTemplate(const std::vector<BYTE>& bytes, DialogTemplate& result) {
    CTemplateFields fields(bytes);
    if (fields.Take<WORD>() != kExtendedVersion || fields.Take<WORD>() != kExtendedSignature) {
        return false;
    }
    DialogTemplate read;
    fields.Take<DWORD>(); // help id
    read.window.exStyle = fields.Take<DWORD>();
    read.window.style = fields.Take<DWORD>();
    const WORD count = fields.Take<WORD>();
    ReadPlace(fields, read.window);
    fields.Name(); // menu
    const NameOrNumber windowClass = fields.Name();
    // An empty class field means the system's dialog class.
    read.window.className =
        windowClass.isNumber || !windowClass.text.empty() ? ClassOf(windowClass) : L"#32770";
    read.window.text = fields.Text();
    // The font fields are present only with DS_SETFONT; reading them otherwise would shift every
    // control.
    if (read.window.style & DS_SETFONT) {
        fields.Skip(2 * sizeof(WORD) + 2 * sizeof(BYTE)); // size, weight, italic, character set
        fields.Text();                                    // typeface
    }
    for (WORD item = 0; item < count && fields.Complete(); ++item) {
        fields.AlignToDword();
        TemplateWindow control;
        fields.Take<DWORD>(); // help id
        control.exStyle = fields.Take<DWORD>();
        control.style = fields.Take<DWORD>();
        ReadPlace(fields, control);
        control.id = static_cast<int>(fields.Take<DWORD>());
        control.className = ClassOf(fields.Name());
        control.text = fields.Name().text;
        // Creation data is a word giving its length in bytes, then that many bytes.
        fields.Skip(fields.Take<WORD>()); // creation data
        read.controls.push_back(std::move(control));
    }
    // result is assigned only here, so a failed read leaves it as it was.
    if (!fields.Complete()) {
        return false;
    }
    result = std::move(read);
    return true;
}
