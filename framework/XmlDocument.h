#pragma once

#include "framework/CString.h"

#include <memory>
#include <string>

// A node of a loaded document: a cheap counted handle that keeps its document
// alive. An empty handle stands for "no node"; walking from it gives empty handles, and
// reading its name or texts raises E_POINTER.
// Failures of the document object are raised as CComError.
class CXmlNode {
public:
    struct Impl;

    CXmlNode() = default;
    explicit CXmlNode(std::shared_ptr<const Impl> impl) : m_impl(std::move(impl)) {}

    explicit operator bool() const { return m_impl != nullptr; }

    CXmlNode FirstChild() const;
    CXmlNode NextSibling() const;

    // The node's name: an element's tag name, "#text" and "#comment" for those nodes.
    CString NodeName() const;
    // The text of the node and its descendants, trimmed at both ends.
    CString Text() const;
    // The node's markup, its own start and end tags included. A character that the ANSI
    // code page cannot hold becomes a character reference in text and attribute values;
    // elsewhere (a name, a comment...) it becomes the code page's default character and the
    // markup is not whole: *pbWhole, when asked for, tells which.
    CString Xml(BOOL* pbWhole = nullptr) const;

private:
    std::shared_ptr<const Impl> m_impl;
};

// An XML document object: the launcher keeps one for start-up's reading of the options files
// and makes one of its own for each options file it is about to write, to see that the file
// loads. Empty until CreateInstance succeeds.
// Documents are read without DTDs or external entities: a document carrying a
// DOCTYPE fails to load.
class CXmlDocument {
public:
    struct Impl;

    CXmlDocument();
    ~CXmlDocument();
    CXmlDocument(CXmlDocument&&) noexcept;
    CXmlDocument& operator=(CXmlDocument&&) noexcept;

    explicit operator bool() const { return m_impl != nullptr; }

    // Creates the document object; the result code of the last call made, negative on failure.
    HRESULT CreateInstance();
    void Release();

    // Loads the file at an ANSI path, taken as it is (a percent sign is a percent sign); FALSE
    // when it is missing, unreadable or not well-formed. A file that declares no encoding, has
    // no byte order mark and is not valid UTF-8 is read in the ANSI code page.
    BOOL Load(const CString& path);
    // Loads a document from bytes, as Load reads a file that holds exactly these bytes.
    BOOL LoadXml(const std::string& bytes);

    // The root element of the document last loaded, or an empty handle. Without a document
    // object, as Load, it raises E_POINTER.
    CXmlNode DocumentElement() const;

private:
    std::unique_ptr<Impl> m_impl;
};
