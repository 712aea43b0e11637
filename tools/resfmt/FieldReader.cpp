/*
 * Moves one offset through the bytes: Take and Skip keep it within the size and mark a short read
 * incomplete, and Text and Name build on Word.
 */
#include "tools/resfmt/FieldReader.h"

namespace resfmt {

std::uint32_t CFieldReader::Take(std::size_t count) {
    // Compares against the bytes left, which cannot overflow because the offset never passes the
    // size.
    if (count > m_size - m_offset) {
        Skip(count);
        return 0;
    }
    std::uint32_t value = 0;
    // Last byte highest: bytes 34 12 give 0x1234.
    for (std::size_t i = count; i > 0; --i) {
        value = value << 8 | m_bytes[m_offset + i - 1];
    }
    m_offset += count;
    return value;
}

void CFieldReader::Skip(std::size_t count) {
    if (count > m_size - m_offset) {
        m_complete = false;
        m_offset = m_size;
        return;
    }
    m_offset += count;
}

std::u16string CFieldReader::Text() {
    std::u16string text;
    // Also stops at the end of a short read, which yields zero.
    for (int unit = Word(); m_complete && unit != 0; unit = Word()) {
        text += static_cast<char16_t>(unit);
    }
    return text;
}

NameOrNumber CFieldReader::Name() {
    if (m_size - m_offset >= 2 && m_bytes[m_offset] == 0xFF && m_bytes[m_offset + 1] == 0xFF) {
        Skip(2);
        return {Word(), {}};
    }
    return {-1, Text()};
}

} // namespace resfmt
