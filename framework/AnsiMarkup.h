#pragma once

#include <functional>
#include <string>

// Markup in the ANSI code page. A character that the code page cannot hold becomes a
// character reference where XML allows one, in text and in attribute values, so that the
// markup reads back to the same characters. Anywhere else (a name, a comment, a processing
// instruction, a CDATA section, a reference) no reference can stand for it: it becomes the
// code page's default character and the markup is no longer whole.
struct CAnsiMarkup {
    std::string bytes;
    bool whole = true;
};

// Appends one character in the ANSI code page and tells whether the code page holds it; when
// it does not, what was appended is what the system's conversion gives in its place.
using CAnsiCharacterWriter = std::function<bool(char32_t ch, std::string& bytes)>;

// The markup is given as its characters, in order, as the document object serialised it.
CAnsiMarkup AfxMarkupToAnsi(const std::u32string& markup, const CAnsiCharacterWriter& write);
