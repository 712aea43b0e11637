#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The little-endian fields of compiled resources, as the resource compiler writes them into a
// compiled resource file (.res) and into an executable. Portable: plain bytes in, plain fields
// out, texts as UTF-16.
namespace resfmt {

// A resource's type or name, a dialog's class or a control's text: the mark 0xFFFF and a
// number, or a text up to a terminating zero.
struct NameOrNumber {
    int number = -1; // -1 for a text
    std::u16string text;
};

// Takes the fields one after the other. A field beyond the end spoils the reading: it reads as
// zero, the reader stands at the end, and Complete() says so from then on.
class CFieldReader {
public:
    CFieldReader(const unsigned char* bytes, std::size_t size) : m_bytes(bytes), m_size(size) {}

    bool Complete() const { return m_complete; }
    bool AtEnd() const { return m_offset >= m_size; }
    // From the start of the bytes given.
    std::size_t Offset() const { return m_offset; }

    std::uint32_t Dword() { return Take(4); }
    int Word() { return static_cast<int>(Take(2)); }
    int Short() { return static_cast<std::int16_t>(Take(2)); }
    int Byte() { return static_cast<int>(Take(1)); }

    void Skip(std::size_t count);
    // To the next multiple of four bytes from the start of the bytes given.
    void AlignToDword() { Skip((4 - m_offset % 4) % 4); }

    // Up to a terminating zero, which is taken but not kept.
    std::u16string Text();
    NameOrNumber Name();

private:
    std::uint32_t Take(std::size_t count);

    const unsigned char* m_bytes; // not owned
    std::size_t m_size;
    std::size_t m_offset = 0;
    bool m_complete = true;
};

} // namespace resfmt
