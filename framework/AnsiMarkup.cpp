#include "framework/AnsiMarkup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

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

// A sequence that opens or closes a place of the markup, and the place that follows it.
struct Transition {
    const char* sequence;
    Place next;
};

// What opens a place in text, each before any sequence that it begins with.
constexpr Transition kOpenings[] = {
    {"<!--", Place::Comment},   {"<![CDATA[", Place::CData}, {"<?", Place::Instruction},
    {"<!", Place::Declaration}, {"<", Place::Tag},           {"&", Place::Reference},
};

// What closes a place that runs to a fixed sequence: all but text, tags and values.
Transition Closing(Place place) {
    switch (place) {
    case Place::Reference:
        return {";", Place::Content};
    case Place::ValueReference:
        return {";", Place::Value};
    case Place::Comment:
        return {"-->", Place::Content};
    case Place::Instruction:
        return {"?>", Place::Content};
    case Place::CData:
        return {"]]>", Place::Content};
    default:
        return {">", Place::Content}; // a declaration
    }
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
        case Place::Content: {
            const auto opening =
                std::find_if(std::begin(kOpenings), std::end(kOpenings),
                             [&](const Transition& t) { return Follows(markup, pos, t.sequence); });
            if (opening != std::end(kOpenings)) {
                step(std::strlen(opening->sequence), opening->next);
            } else {
                out.Text(ch);
                ++pos;
            }
            break;
        }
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
        default: {
            const Transition closing = Closing(place);
            if (Follows(markup, pos, closing.sequence)) {
                step(std::strlen(closing.sequence), closing.next);
            } else {
                step(1, place);
            }
            break;
        }
        }
    }
    return out.Result();
}
