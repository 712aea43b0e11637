/*
 * Gives CXmlNode handles over libxml2 nodes. Each handle pairs a node with the shared_ptr of its
 * document, so the tree stays alive while any handle to one of its nodes lives. An empty handle
 * stands for no node: navigation from it or past the end of a list yields another empty handle,
 * while the readers throw E_POINTER on it. Names and texts come from the library as UTF-8 and
 * leave as ANSI CStrings. Xml serialises a node and converts it through AfxMarkupToAnsi.
 */
#include "framework/XmlDocument.h"

#include "framework/AnsiMarkup.h"
#include "framework/ComError.h"
#include "framework/Utf8.h"
#include "framework/headless/XmlImpl.h"
#include "framework/headless/sim/TextEncoding.h"

#include <libxml/xmlsave.h>

namespace {

struct XmlFreeDeleter {
    void operator()(xmlChar* text) const { xmlFree(text); }
};

struct OutputBufferCloser {
    void operator()(xmlOutputBuffer* buffer) const { xmlOutputBufferClose(buffer); }
};

// A null pointer from the library becomes an empty string.
std::string Utf8(const xmlChar* text) {
    return text != nullptr ? reinterpret_cast<const char*>(text) : std::string();
}

CString Ansi(const std::string& utf8) {
    return CString(headless::detail::Utf8ToAnsi(utf8));
}

// The node's text without the white space around it, as the document object gives it.
std::string Trimmed(const std::string& text) {
    const char* const space = " \t\r\n";
    // For "\n  ab c \t", begin is 3 and the last non-space is at 6, so the length is 6 + 1 - 3 = 4
    // and the result is "ab c". Empty or all-space text gives an empty string.
    const std::size_t begin = text.find_first_not_of(space);
    return begin == std::string::npos
               ? std::string()
               : text.substr(begin, text.find_last_not_of(space) + 1 - begin);
}

} // namespace

CXmlNode NodeHandle(const std::shared_ptr<xmlDoc>& document, xmlNode* node) {
    if (node == nullptr) {
        return CXmlNode();
    }
    // The handle copies the shared_ptr, so the tree outlives a later reload or release of the
    // CXmlDocument for as long as the handle lives.
    return CXmlNode(std::make_shared<const CXmlNode::Impl>(CXmlNode::Impl{document, node}));
}

CXmlNode CXmlNode::FirstChild() const {
    // A null children or next pointer turns into an empty handle through NodeHandle's null check.
    return m_impl ? NodeHandle(m_impl->document, m_impl->node->children) : CXmlNode();
}

CXmlNode CXmlNode::NextSibling() const {
    return m_impl ? NodeHandle(m_impl->document, m_impl->node->next) : CXmlNode();
}

CString CXmlNode::NodeName() const {
    if (!m_impl) {
        throw CComError(E_POINTER);
    }
    const xmlNode* node = m_impl->node;
    switch (node->type) {
    case XML_ELEMENT_NODE:
        // A prefixed element keeps its prefix, so prefix x and name item give x:item; a default
        // namespace adds nothing.
        if (node->ns != nullptr && node->ns->prefix != nullptr) {
            return Ansi(Utf8(node->ns->prefix) + ":" + Utf8(node->name));
        }
        return Ansi(Utf8(node->name));
    case XML_TEXT_NODE:
        return "#text";
    case XML_CDATA_SECTION_NODE:
        return "#cdata-section";
    case XML_COMMENT_NODE:
        return "#comment";
    default:
        return Ansi(Utf8(node->name)); // a processing instruction is named by its target
    }
}

CString CXmlNode::Text() const {
    if (!m_impl) {
        throw CComError(E_POINTER);
    }
    // xmlNodeGetContent joins the text of all descendants into a fresh allocation, which the
    // deleter frees with xmlFree.
    const std::unique_ptr<xmlChar, XmlFreeDeleter> content(xmlNodeGetContent(m_impl->node));
    return Ansi(Trimmed(Utf8(content.get())));
}

CString CXmlNode::Xml(BOOL* pbWhole) const {
    if (!m_impl) {
        throw CComError(E_POINTER);
    }
    // Sets the library up and silences its error output before serialising, as Parse does before
    // parsing.
    InitXmlLibrary();
    // Serialised as UTF-8 rather than with character references, so that characters outside
    // ASCII come out as the characters the document object would give.
    const std::unique_ptr<xmlOutputBuffer, OutputBufferCloser> buffer(
        xmlAllocOutputBuffer(nullptr));
    if (!buffer) {
        throw CComError(E_OUTOFMEMORY);
    }
    // Level 0 and format 0 write the node as stored, with no indentation added.
    xmlNodeDumpOutput(buffer.get(), m_impl->document.get(), m_impl->node, 0, 0, "UTF-8");
    xmlOutputBufferFlush(buffer.get());
    const auto* bytes = reinterpret_cast<const char*>(xmlOutputBufferGetContent(buffer.get()));
    const std::string utf8(bytes, xmlOutputBufferGetSize(buffer.get()));
    std::u32string characters;
    // AfxDecodeUtf8 moves pos past each character it decodes, which is what ends the loop once the
    // whole buffer is read.
    for (std::size_t pos = 0; pos < utf8.size();) {
        characters += AfxDecodeUtf8(utf8, pos);
    }
    CAnsiMarkup markup = AfxMarkupToAnsi(characters, headless::detail::AppendAnsi);
    // pbWhole may be null; the converted bytes are returned either way.
    if (pbWhole != nullptr) {
        *pbWhole = markup.whole ? TRUE : FALSE;
    }
    return CString(std::move(markup.bytes));
}
