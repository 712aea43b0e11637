#include "framework/AnsiMarkup.h"

#include <cstdio>

namespace {

// Where a character of the markup stands.
enum class Place {
    Content,        // text between tags
    Tag,            // a start or end tag outside its attribute values
    Value,          // an attribute value, inside its quotes
    Reference,      // a reference in text, from "&" to ";"
    ValueReference, // a reference in an attribute value
    Comment,
    Instruction,
    CData,
    Declaration,
};

bool Follows(const std::u32string& markup, std::size_t pos, const char* ascii) {
    for (std::size_t i = 0; ascii[i] != 0; ++i) {
        if (pos + i >= markup.size() || markup[pos + i] != static_cast<char32_t>(ascii[i])) {
            return false;
        }
    }
    return true;
}

// A character that a character reference may stand for.
bool IsXmlCharacter(char32_t ch) {
    return ch == 0x9 || ch == 0xA || ch == 0xD || (ch >= 0x20 && ch <= 0xD7FF) ||
           (ch >= 0xE000 && ch <= 0xFFFD) || (ch >= 0x10000 && ch <= 0x10FFFF);
}

class CMarkupWriter {
public:
    explicit CMarkupWriter(const CAnsiCharacterWriter& write) : m_write(write) {}

    // Characters of the markup itself, where no reference can stand.
    void Markup(const std::u32string& markup, std::size_t pos, std::size_t count) {
        for (std::size_t i = pos; i < pos + count && i < markup.size(); ++i) {
            if (!m_write(markup[i], m_result.bytes)) {
                m_result.whole = false;
            }
        }
    }

    // A character of text or of an attribute value.
    void Text(char32_t ch) {
        const std::size_t before = m_result.bytes.size();
        if (m_write(ch, m_result.bytes)) {
            return;
        }
        if (!IsXmlCharacter(ch)) {
            m_result.whole = false;
            return;
        }
        m_result.bytes.resize(before);
        char reference[16];
        std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(ch));
        m_result.bytes += reference;
    }

    CAnsiMarkup Result() { return std::move(m_result); }

private:
    const CAnsiCharacterWriter& m_write;
    CAnsiMarkup m_result;
};

} // namespace

CAnsiMarkup AfxMarkupToAnsi(const std::u32string& markup, const CAnsiCharacterWriter& write) {
    CMarkupWriter out(write);
    Place place = Place::Content;
    char32_t quote = 0;
    std::size_t pos = 0;
    // Copies the characters of an opening or closing sequence and moves to the next place.
    const auto step = [&](std::size_t count, Place next) {
        out.Markup(markup, pos, count);
        pos += count;
        place = next;
    };
    while (pos < markup.size()) {
        const char32_t ch = markup[pos];
        switch (place) {
        case Place::Content:
            if (Follows(markup, pos, "<!--")) {
                step(4, Place::Comment);
            } else if (Follows(markup, pos, "<![CDATA[")) {
                step(9, Place::CData);
            } else if (Follows(markup, pos, "<?")) {
                step(2, Place::Instruction);
            } else if (Follows(markup, pos, "<!")) {
                step(2, Place::Declaration);
            } else if (ch == '<') {
                step(1, Place::Tag);
            } else if (ch == '&') {
                step(1, Place::Reference);
            } else {
                out.Text(ch);
                ++pos;
            }
            break;
        case Place::Tag:
            if (ch == '"' || ch == '\'') {
                quote = ch;
                step(1, Place::Value);
            } else {
                step(1, ch == '>' ? Place::Content : Place::Tag);
            }
            break;
        case Place::Value:
            if (ch == quote) {
                step(1, Place::Tag);
            } else if (ch == '&') {
                step(1, Place::ValueReference);
            } else {
                out.Text(ch);
                ++pos;
            }
            break;
        case Place::Reference:
            step(1, ch == ';' ? Place::Content : Place::Reference);
            break;
        case Place::ValueReference:
            step(1, ch == ';' ? Place::Value : Place::ValueReference);
            break;
        case Place::Comment:
            if (Follows(markup, pos, "-->")) {
                step(3, Place::Content);
            } else {
                step(1, Place::Comment);
            }
            break;
        case Place::Instruction:
            if (Follows(markup, pos, "?>")) {
                step(2, Place::Content);
            } else {
                step(1, Place::Instruction);
            }
            break;
        case Place::CData:
            if (Follows(markup, pos, "]]>")) {
                step(3, Place::Content);
            } else {
                step(1, Place::CData);
            }
            break;
        case Place::Declaration:
            step(1, ch == '>' ? Place::Content : Place::Declaration);
            break;
        }
    }
    return out.Result();
}
