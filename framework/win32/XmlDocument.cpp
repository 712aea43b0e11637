#include "framework/win32/Win32.h"

#include "framework/ComError.h"
#include "framework/FileSystem.h"
#include "framework/Utf8.h"
#include "framework/win32/AnsiText.h"
#include "framework/win32/XmlImpl.h"

namespace {

// The MSXML DOM document class and the interfaces used here.
constexpr CLSID kDomDocumentClass = {
    0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
constexpr IID kDomNodeInterface = {
    0x2933BF80, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
constexpr IID kDomDocumentInterface = {
    0x2933BF81, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
constexpr IID kDomDocument2Interface = {
    0x2933BF95, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

// In-process server, in-process handler and local server.
constexpr DWORD kClassContext = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER;

HRESULT CreateDocument(CComPointer<IXMLDOMDocument>& document) {
    CComPointer<IUnknown> unknown;
    HRESULT hr = ::CoCreateInstance(kDomDocumentClass, nullptr, kClassContext, IID_IUnknown,
                                    unknown.put_void());
    if (FAILED(hr)) {
        return hr;
    }
    // The class context allows a local server, which has to be running before use.
    hr = ::OleRun(unknown.get());
    if (SUCCEEDED(hr)) {
        hr = unknown->QueryInterface(kDomDocumentInterface, document.put_void());
    }
    if (FAILED(hr)) {
        document.reset();
    }
    return hr;
}

// Documents load whole before load returns, and without DTDs or anything from outside
// the file.
HRESULT PrepareDocument(IXMLDOMDocument* document) {
    HRESULT hr = document->put_async(VARIANT_FALSE);
    if (SUCCEEDED(hr)) {
        hr = document->put_validateOnParse(VARIANT_FALSE);
    }
    if (SUCCEEDED(hr)) {
        hr = document->put_resolveExternals(VARIANT_FALSE);
    }
    if (FAILED(hr)) {
        return hr;
    }
    // Older engines know neither the interface nor the property; Load refuses a DTD itself.
    CComPointer<IXMLDOMDocument2> document2;
    if (SUCCEEDED(document->QueryInterface(kDomDocument2Interface, document2.put_void()))) {
        CBstr name(::SysAllocString(L"ProhibitDTD"));
        if (name) {
            document2->setProperty(name.get(), CVariant::FromBool(VARIANT_TRUE).get());
        }
    }
    return hr;
}

bool HasDocumentType(IXMLDOMDocument* document) {
    CComPointer<IXMLDOMDocumentType> type;
    AfxCheckResult(document->get_doctype(type.put()));
    return static_cast<bool>(type);
}

// Leaves the document object as empty as a failed load leaves it.
void Empty(IXMLDOMDocument* document) {
    const CBstr nothing(::SysAllocStringLen(nullptr, 0));
    VARIANT_BOOL loaded = VARIANT_FALSE;
    document->loadXML(nothing.get(), &loaded);
}

// The end of a load: FALSE when the document did not load or carries a DTD.
BOOL FinishLoad(IXMLDOMDocument* document, VARIANT_BOOL loaded) {
    if (loaded != VARIANT_TRUE) {
        return FALSE;
    }
    // Not every engine honours ProhibitDTD (Wine's takes it and reads the DTD all the same):
    // a document with a DTD is refused here too.
    if (HasDocumentType(document)) {
        Empty(document);
        return FALSE;
    }
    return TRUE;
}

} // namespace

CXmlDocument::CXmlDocument() = default;
CXmlDocument::~CXmlDocument() = default;
CXmlDocument::CXmlDocument(CXmlDocument&&) noexcept = default;
CXmlDocument& CXmlDocument::operator=(CXmlDocument&&) noexcept = default;

HRESULT CXmlDocument::CreateInstance() {
    Release();
    CComPointer<IXMLDOMDocument> document;
    HRESULT hr = CreateDocument(document);
    if (SUCCEEDED(hr)) {
        hr = PrepareDocument(document.get());
    }
    if (SUCCEEDED(hr)) {
        m_impl = std::make_unique<Impl>(Impl{std::move(document)});
    }
    return hr;
}

void CXmlDocument::Release() {
    m_impl.reset();
}

BOOL CXmlDocument::Load(const CString& path) {
    if (!m_impl) {
        throw CComError(E_POINTER);
    }
    // The document object is never given the path: it takes a path for an address and decodes
    // it, so that "Ghost%20Recon" names another folder, "Ghost Recon". It gets the file's bytes
    // instead, which it reads as it reads the file itself.
    if (const std::optional<std::string> bytes = AfxReadFile(path)) {
        return LoadXml(*bytes);
    }
    Empty(m_impl->document.get());
    return FALSE;
}

BOOL CXmlDocument::LoadXml(const std::string& bytes) {
    if (!m_impl) {
        throw CComError(E_POINTER);
    }
    VARIANT_BOOL loaded = VARIANT_FALSE;
    if (AfxIsAnsiDocument(bytes)) {
        const CBstr text = AfxAnsiToBstr(bytes.data(), static_cast<int>(bytes.size()));
        AfxCheckResult(m_impl->document->loadXML(text.get(), &loaded));
    } else {
        // An array of bytes is read as a file is, encoding and all.
        const CVariant source = CVariant::FromBytes(bytes);
        if (source.IsEmpty()) {
            throw CComError(E_OUTOFMEMORY);
        }
        AfxCheckResult(m_impl->document->load(source.get(), &loaded));
    }
    return FinishLoad(m_impl->document.get(), loaded);
}

CXmlNode CXmlDocument::DocumentElement() const {
    if (!m_impl) {
        throw CComError(E_POINTER);
    }
    CComPointer<IXMLDOMElement> element;
    AfxCheckResult(m_impl->document->get_documentElement(element.put()));
    if (!element) {
        return CXmlNode();
    }
    CComPointer<IXMLDOMNode> node;
    const HRESULT hr = element->QueryInterface(kDomNodeInterface, node.put_void());
    if (hr == E_NOINTERFACE) {
        return CXmlNode();
    }
    AfxCheckResult(hr);
    return AfxMakeXmlNode(std::move(node));
}
