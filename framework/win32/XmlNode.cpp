/*
 * Turns MSXML node interfaces into CXmlNode values and reads their names, text and markup as ANSI
 * strings. A null interface pointer becomes an empty CXmlNode, so walking with FirstChild and
 * NextSibling ends on an empty node instead of failing, while any failing HRESULT is thrown as
 * CComError.
 */
#include "framework/win32/Win32.h"

#include "framework/ComError.h"
#include "framework/win32/AnsiText.h"
#include "framework/win32/XmlImpl.h"

namespace {

// One of the node's BSTR properties.
template <class Getter> CBstr ReadBstr(const CXmlNode::Impl* impl, Getter getter) {
    // Reading a property of an empty node throws, unlike moving from one, which gives another
    // empty node.
    if (impl == nullptr) {
        throw CComError(E_POINTER);
    }
    CBstr text;
    // getter is a member pointer to an IXMLDOMNode property; calling it on the held node fills
    // text's BSTR.
    AfxCheckResult((impl->node.get()->*getter)(text.put()));
    return text;
}

} // namespace

void AfxCheckResult(HRESULT hr) {
    if (FAILED(hr)) {
        throw CComError(hr);
    }
}

CXmlNode AfxMakeXmlNode(CComPointer<IXMLDOMNode> node) {
    if (!node) {
        return CXmlNode();
    }
    return CXmlNode(std::make_shared<const CXmlNode::Impl>(CXmlNode::Impl{std::move(node)}));
}

CXmlNode CXmlNode::FirstChild() const {
    if (!m_impl) {
        return CXmlNode();
    }
    CComPointer<IXMLDOMNode> child;
    // With no child, get_firstChild returns S_FALSE and a null pointer; S_FALSE is not a failure,
    // so the result is an empty node.
    AfxCheckResult(m_impl->node->get_firstChild(child.put()));
    return AfxMakeXmlNode(std::move(child));
}

CXmlNode CXmlNode::NextSibling() const {
    if (!m_impl) {
        return CXmlNode();
    }
    CComPointer<IXMLDOMNode> sibling;
    AfxCheckResult(m_impl->node->get_nextSibling(sibling.put()));
    return AfxMakeXmlNode(std::move(sibling));
}

CString CXmlNode::NodeName() const {
    return AfxBstrToAnsi(ReadBstr(m_impl.get(), &IXMLDOMNode::get_nodeName).get());
}

CString CXmlNode::Text() const {
    return AfxBstrToAnsi(ReadBstr(m_impl.get(), &IXMLDOMNode::get_text).get());
}

CString CXmlNode::Xml(BOOL* pbWhole) const {
    CAnsiMarkup markup = AfxBstrMarkupToAnsi(ReadBstr(m_impl.get(), &IXMLDOMNode::get_xml).get());
    // pbWhole is optional; when given, it passes on markup.whole from the ANSI conversion of the
    // markup.
    if (pbWhole != nullptr) {
        *pbWhole = markup.whole ? TRUE : FALSE;
    }
    return CString(std::move(markup.bytes));
}
