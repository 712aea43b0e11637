/*
 * Converts text between the ANSI code page and UTF-16 BSTRs, each time asking the system for the
 * size first and then converting into a buffer of that size, and raises system failures as
 * CComError. Markup that does not convert back whole is split into code points, and each one is
 * converted alone and checked by converting it back.
 */
#include "framework/win32/Win32.h"

#include "framework/ComError.h"
#include "framework/win32/AnsiText.h"

#include <string>

namespace {

// Puts the Win32 code into the Win32 facility of a failing result: ERROR_ACCESS_DENIED, 5, becomes
// 0x80070005.
[[noreturn]] void ThrowLastError() {
    const DWORD error = ::GetLastError();
    throw CComError(AfxHResult(0x80070000u | error));
}

// Whether these bytes in the code page convert back to exactly these UTF-16 units: a
// character that the code page lacks comes out as the default character or as a look-alike.
bool ConvertsBack(const std::string& bytes, const wchar_t* units, int count) {
    // Two units more than expected, so a longer result is still read and fails on its length;
    // empty bytes give 0 units, which matches a count of 0.
    std::wstring back(static_cast<std::size_t>(count) + 2, L'\0');
    const int length =
        ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), back.data(),
                              static_cast<int>(back.size()));
    return length == count && back.compare(0, static_cast<std::size_t>(count), units,
                                           static_cast<std::size_t>(count)) == 0;
}

// One character as the ordinary conversion gives it, appended; whether it came through whole.
bool AppendCharacter(char32_t ch, std::string& bytes) {
    wchar_t units[2];
    int count = 1;
    // A character past the basic plane goes as a surrogate pair: U+1F600 gives 0xD83D and 0xDE00.
    if (ch >= 0x10000 && ch <= 0x10FFFF) {
        units[0] = static_cast<wchar_t>(0xD800 + ((ch - 0x10000) >> 10));
        units[1] = static_cast<wchar_t>(0xDC00 + ((ch - 0x10000) & 0x3FF));
        count = 2;
    } else {
        units[0] = static_cast<wchar_t>(ch);
    }
    char converted[16];
    const int length = ::WideCharToMultiByte(CP_ACP, 0, units, count, converted, sizeof converted,
                                             nullptr, nullptr);
    if (length <= 0) {
        ThrowLastError();
    }
    const std::string character(converted, static_cast<std::size_t>(length));
    // The bytes are appended whether or not they stand for the character; only the returned flag
    // tells.
    bytes += character;
    return ConvertsBack(character, units, count);
}

} // namespace

CBstr AfxAnsiToBstr(const char* bytes, int length) {
    // Zero bytes skip both system calls and give an allocated BSTR of length zero.
    const int wideLength =
        length == 0 ? 0 : ::MultiByteToWideChar(CP_ACP, 0, bytes, length, nullptr, 0);
    if (length != 0 && wideLength == 0) {
        ThrowLastError();
    }
    CBstr text(::SysAllocStringLen(nullptr, static_cast<UINT>(wideLength)));
    if (!text) {
        throw CComError(E_OUTOFMEMORY);
    }
    if (length != 0 &&
        ::MultiByteToWideChar(CP_ACP, 0, bytes, length, text.get(), wideLength) == 0) {
        ThrowLastError();
    }
    return text;
}

CString AfxBstrToAnsi(BSTR text) {
    const int wideLength = static_cast<int>(::SysStringLen(text));
    if (wideLength == 0) {
        return CString();
    }
    const int length =
        ::WideCharToMultiByte(CP_ACP, 0, text, wideLength, nullptr, 0, nullptr, nullptr);
    if (length == 0) {
        ThrowLastError();
    }
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (::WideCharToMultiByte(CP_ACP, 0, text, wideLength, bytes.data(), length, nullptr,
                              nullptr) == 0) {
        ThrowLastError();
    }
    return CString(std::move(bytes));
}

CAnsiMarkup AfxBstrMarkupToAnsi(BSTR markup) {
    CString whole = AfxBstrToAnsi(markup);
    const int wideLength = static_cast<int>(::SysStringLen(markup));
    // Where the whole text converts back, it is used as it is and no character is looked at alone.
    if (ConvertsBack(whole.Bytes(), markup, wideLength)) {
        return CAnsiMarkup{whole.Bytes(), true};
    }
    std::u32string characters;
    for (int i = 0; i < wideLength; ++i) {
        const char32_t unit = markup[i];
        // A high surrogate followed by a low one joins into one code point: 0xD83D, 0xDE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; an unpaired surrogate goes on as it stands.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < wideLength && markup[i + 1] >= 0xDC00 &&
            markup[i + 1] <= 0xDFFF) {
            characters += 0x10000 + ((unit - 0xD800) << 10) + (markup[i + 1] - 0xDC00);
            ++i;
        } else {
            characters += unit;
        }
    }
    return AfxMarkupToAnsi(characters, AppendCharacter);
}
