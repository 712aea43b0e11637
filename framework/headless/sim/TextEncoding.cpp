/*
 * Converts between UTF-8 and Windows-1252. Bytes 0x80 to 0x9F go through a 32-entry table, and
 * every other byte is its own code point.
 */
#include "framework/headless/sim/TextEncoding.h"

#include "framework/Utf8.h"

#include <libxml/parserInternals.h>

namespace headless::detail {

namespace {

// The characters of bytes 0x80 to 0x9F; the other bytes above 0x7F are their own code points.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

bool AppendAnsi(char32_t ch, std::string& ansi) {
    // For example, U+00E9 becomes the single byte 0xE9.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
        ansi += static_cast<char>(ch);
        return true;
    }
    // A linear search; an entry's index plus 0x80 gives its byte.
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == ch) {
            ansi += static_cast<char>(0x80 + i);
            return true;
        }
    }
    // The character is replaced, not dropped, so the output keeps one byte per character.
    ansi += '?';
    return false;
}

std::string Utf8ToAnsi(const std::string& utf8) {
    std::string ansi;
    for (std::size_t pos = 0; pos < utf8.size();) {
        AppendAnsi(AfxDecodeUtf8(utf8, pos), ansi);
    }
    return ansi;
}

std::string AnsiToUtf8(const std::string& ansi) {
    std::string utf8;
    for (const char byte : ansi) {
        const auto value = static_cast<unsigned char>(byte);
        // Outside 0x80 to 0x9F the byte is the code point itself.
        const char32_t ch = value >= 0x80 && value <= 0x9F ? kHighControls[value - 0x80] : value;
        xmlChar encoded[4];
        // For example, the byte 0xE9 comes out as the two UTF-8 bytes C3 A9.
        const int length = xmlCopyCharMultiByte(encoded, static_cast<int>(ch));
        utf8.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
    }
    return utf8;
}

} // namespace headless::detail
