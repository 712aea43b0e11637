#include "framework/XmlDocument.h"

#include "framework/ComError.h"
#include "framework/FileSystem.h"
#include "framework/Utf8.h"
#include "framework/headless/Headless.h"
#include "framework/headless/XmlImpl.h"
#include "framework/headless/sim/TextEncoding.h"

#include <libxml/parser.h>

#include <vector>

namespace {

void IgnoreError(void*, xmlErrorPtr) {}

struct ParserContextDeleter {
    void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

// A DOCTYPE ends the parse on the spot, before anything it declares or names is read.
void RefuseDoctype(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* parser = static_cast<xmlParserCtxt*>(context);
    parser->wellFormed = 0;
    xmlStopParser(parser);
}

// Drops the text nodes of white space only, except where xml:space asks to keep them.
void DropWhiteSpaceText(xmlNode* root) {
    std::vector<xmlNode*> pending{root};
    while (!pending.empty()) {
        xmlNode* parent = pending.back();
        pending.pop_back();
        for (xmlNode* child = parent->children; child != nullptr;) {
            xmlNode* next = child->next;
            if (child->type == XML_ELEMENT_NODE) {
                pending.push_back(child);
            } else if (xmlIsBlankNode(child) && xmlNodeGetSpacePreserve(parent) != 1) {
                xmlUnlinkNode(child);
                xmlFreeNode(child);
            }
            child = next;
        }
    }
}

// Parses the bytes of a file the way the system's document object reads it: no DTD (a
// document with a DOCTYPE fails), nothing fetched from outside, an undeclared non-UTF-8 file
// read in the ANSI code page, and text nodes of white space only dropped. Null when they are
// not well-formed.
std::shared_ptr<xmlDoc> Parse(std::string bytes) {
    InitXmlLibrary();
    const char* encoding = nullptr;
    if (AfxIsAnsiDocument(bytes)) {
        bytes = headless::detail::AnsiToUtf8(bytes);
        encoding = "UTF-8";
    }
    const std::unique_ptr<xmlParserCtxt, ParserContextDeleter> parser(xmlNewParserCtxt());
    if (!parser) {
        return nullptr;
    }
    parser->sax->internalSubset = RefuseDoctype;
    xmlDoc* document =
        xmlCtxtReadMemory(parser.get(), bytes.data(), static_cast<int>(bytes.size()), nullptr,
                          encoding, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (document == nullptr) {
        return nullptr;
    }
    std::shared_ptr<xmlDoc> owned(document, xmlFreeDoc);
    // The engine writes characters beyond ASCII in attribute values as character references
    // when a document names no encoding; the system's document object gives the characters.
    if (document->encoding == nullptr) {
        document->encoding = xmlStrdup(reinterpret_cast<const xmlChar*>("UTF-8"));
    }
    DropWhiteSpaceText(reinterpret_cast<xmlNode*>(document));
    return owned;
}

} // namespace

void InitXmlLibrary() {
    xmlInitParser();
    xmlSetStructuredErrorFunc(nullptr, IgnoreError);
}

CXmlDocument::CXmlDocument() = default;
CXmlDocument::~CXmlDocument() = default;
CXmlDocument::CXmlDocument(CXmlDocument&&) noexcept = default;
CXmlDocument& CXmlDocument::operator=(CXmlDocument&&) noexcept = default;

HRESULT CXmlDocument::CreateInstance() {
    m_impl.reset();
    std::optional<HRESULT>& failure = headless::TheMachine().createInstanceFailure;
    if (failure) {
        const HRESULT hr = *failure;
        failure.reset();
        return hr;
    }
    m_impl = std::make_unique<Impl>();
    return 0;
}

void CXmlDocument::Release() {
    m_impl.reset();
}

BOOL CXmlDocument::Load(const CString& path) {
    if (!m_impl) {
        throw CComError(E_POINTER);
    }
    // The bytes as the program reads any file, as the Windows backend gives them to its document.
    std::optional<std::string> bytes = AfxReadFile(path);
    m_impl->document = bytes ? Parse(std::move(*bytes)) : nullptr;
    return m_impl->document ? TRUE : FALSE;
}

BOOL CXmlDocument::LoadXml(const std::string& bytes) {
    if (!m_impl) {
        throw CComError(E_POINTER);
    }
    m_impl->document = Parse(bytes);
    return m_impl->document ? TRUE : FALSE;
}

CXmlNode CXmlDocument::DocumentElement() const {
    if (!m_impl) {
        throw CComError(E_POINTER);
    }
    if (!m_impl->document) {
        return CXmlNode();
    }
    return NodeHandle(m_impl->document, xmlDocGetRootElement(m_impl->document.get()));
}
