/*
 * Tests CXmlDocument and CXmlNode, a wrapper that loads XML from a file or from bytes and hands
 * out node handles. The fixture resets the headless machine and creates the document object before
 * each test. Both loaders must give the same results, with text delivered in the ANSI code page.
 * The cases cover node names, dropped white-space-only text, an element's Text and Xml, documents
 * that fail to load without printing, external entities that are never opened, handles that
 * outlive their document, walking past the last node, and an injected creation failure.
 */
#include "framework/XmlDocument.h"
#include "framework/ComError.h"
#include "framework/headless/Headless.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Elements nested this deep, each closed.
std::string Nested(int depth) {
    // Nested(2) gives "<a><a></a></a>"; a depth of 300 is used below as one the loader rejects.
    std::string open;
    std::string close;
    for (int i = 0; i < depth; ++i) {
        open += "<a>";
        close += "</a>";
    }
    return open + close;
}

class XmlDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        // Every test needs the document object, so an ASSERT in SetUp stops the test if creation
        // fails.
        ASSERT_EQ(document.CreateInstance(), 0);
    }

    // Loads a file of these bytes, named the Windows way.
    BOOL Load(const std::string& bytes, const char* name = "doc.xml") {
        // The file is written through the temporary folder's path, but Load receives that folder
        // joined to the name with a backslash, so the loader must accept Windows separators.
        WriteBytes(folder.Path() / name, bytes);
        return document.Load(CString(folder.Path().string() + "\\" + name));
    }

    // Both ways to load: a file of these bytes, and the bytes themselves.
    using Loader = BOOL (XmlDocumentTest::*)(const std::string& bytes);
    BOOL LoadFile(const std::string& bytes) { return Load(bytes); }
    BOOL LoadBytes(const std::string& bytes) { return document.LoadXml(bytes); }
    static constexpr std::pair<const char*, Loader> kLoaders[] = {
        {"from a file", &XmlDocumentTest::LoadFile}, {"from bytes", &XmlDocumentTest::LoadBytes}};

    std::vector<std::string> ChildNames(const CXmlNode& node) {
        std::vector<std::string> names;
        // NextSibling past the last child gives an empty handle, which converts to false and ends
        // the loop.
        for (CXmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
            names.push_back(child.NodeName().Bytes());
        }
        return names;
    }

    TempFolder folder;
    CXmlDocument document;
};

TEST_F(XmlDocumentTest, NodesAreNamedAsTheDocumentObjectNamesThem) {
    ASSERT_TRUE(Load("<?xml version=\"1.0\"?><r><a/><!-- note --><![CDATA[x]]><?target data?>"
                     "text<p:b xmlns:p=\"urn:p\"/></r>"));
    // A comment, CDATA section and text node are named "#comment", "#cdata-section" and "#text". A
    // processing instruction is named by its target and a namespaced element by its prefixed name.
    // The XML declaration is not a child of the root.
    EXPECT_EQ(
        ChildNames(document.DocumentElement()),
        (std::vector<std::string>{"a", "#comment", "#cdata-section", "target", "#text", "p:b"}));
}

TEST_F(XmlDocumentTest, WhiteSpaceOnlyTextIsDropped) {
    ASSERT_TRUE(Load("<r>\r\n\t<a> x </a>\n  <!-- c -->\n\t<b/>\r\n</r>"));
    const CXmlNode root = document.DocumentElement();
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"a", "#comment", "b"}));
    // The markup also lacks the dropped white space, while the blanks inside <a> stay because that
    // text is not white space only.
    EXPECT_EQ(root.Xml(), "<r><a> x </a><!-- c --><b/></r>");

    // With xml:space="preserve" the single blank survives as a text node.
    ASSERT_TRUE(Load("<r xml:space=\"preserve\"> <a/></r>"));
    EXPECT_EQ(ChildNames(document.DocumentElement()), (std::vector<std::string>{"#text", "a"}));
}

TEST_F(XmlDocumentTest, TextAndMarkupOfElements) {
    const struct {
        const char* name;
        std::string document;
        const char* text;
        const char* xml;
    } cases[] = {
        {"trimmed at both ends", "<a>\r\n\t x  y \n</a>", "x  y", "<a>\n\t x  y \n</a>"},
        {"descendants joined, comments left out", "<a>1<b>2<!--no-->3</b> <c>4</c></a>", "1234",
         "<a>1<b>2<!--no-->3</b><c>4</c></a>"},
        {"references resolved in text, kept in markup", "<a k='v &amp; w'>&lt;&#65;&amp;&gt;</a>",
         "<A&>", "<a k=\"v &amp; w\">&lt;A&amp;&gt;</a>"},
        {"cdata as it is", "<a><![CDATA[<x> & ]]></a>", "<x> &", "<a><![CDATA[<x> & ]]></a>"},
        {"an empty element", "<a/>", "", "<a/>"},
        {"blanks that are not XML white space stay", "<a>\xC2\xA0x\xC2\xA0</a>", "\xA0x\xA0",
         "<a>\xA0x\xA0</a>"},
    };
    // Text trims white space at both ends and joins the text of descendants, leaving out comments.
    // Xml writes the CR LF pair as one LF, resolves character references but escapes &, < and >
    // again, and quotes attributes with double quotes.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(Load(test.document));
        const CXmlNode root = document.DocumentElement();
        EXPECT_EQ(root.Text(), test.text);
        EXPECT_EQ(root.Xml(), test.xml);
    }
}

TEST_F(XmlDocumentTest, TextArrivesInTheAnsiCodePage) {
    const struct {
        const char* name;
        std::string document;
        std::string text;
    } cases[] = {
        {"UTF-8", "<a>Caf\xC3\xA9 \xE2\x82\xAC\xE2\x84\xA2</a>", "Caf\xE9 \x80\x99"},
        {"characters the code page lacks", "<a>\xCE\xA9-\xF0\x9F\x98\x80</a>", "?-?"},
        {"undeclared and not UTF-8: the code page", "<a>Caf\xE9 \x80\x81\x9F</a>",
         "Caf\xE9 \x80\x81\x9F"},
        {"declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>Caf\xE9</a>", "Caf\xE9"},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF<a>Caf\xC3\xA9</a>", "Caf\xE9"},
        {"UTF-16 with a byte order mark", std::string("\xFF\xFE<\0a\0>\0\xE9\0<\0/\0a\0>\0", 18),
         "\xE9"},
    };
    // Each case runs through both loaders. The text is compared as raw bytes, since the expected
    // values are bytes of the code page and a character it lacks becomes '?'.
    for (const auto& [how, load] : kLoaders) {
        for (const auto& test : cases) {
            SCOPED_TRACE(std::string(test.name) + ", " + how);
            ASSERT_TRUE((this->*load)(test.document));
            EXPECT_EQ(document.DocumentElement().Text().Bytes(), test.text);
        }
    }
}

TEST_F(XmlDocumentTest, DocumentsThatDoNotLoad) {
    const struct {
        const char* name;
        std::string document;
    } cases[] = {
        {"not well-formed", "<a><b></a>"},
        {"empty", ""},
        {"a DOCTYPE", "<!DOCTYPE a><a/>"},
        {"a DOCTYPE with entities", "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>"},
        {"an undeclared entity", "<a>&e;</a>"},
        {"declared UTF-8 that is not", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xE9</a>"},
        {"well-formed but nested too deep", Nested(300)},
        {"a control character", "<a>\x01</a>"},
    };
    ::testing::internal::CaptureStderr();
    for (const auto& [how, load] : kLoaders) {
        for (const auto& test : cases) {
            SCOPED_TRACE(std::string(test.name) + ", " + how);
            // Loading "<ok/>" first means an empty DocumentElement afterwards proves that a failed
            // load drops the previous document, rather than that none was ever loaded.
            ASSERT_TRUE((this->*load)("<ok/>"));
            EXPECT_FALSE((this->*load)(test.document));
            EXPECT_FALSE(document.DocumentElement());
        }
    }
    // A missing file fails like a bad document, and stderr stays empty over every failure.
    EXPECT_FALSE(document.Load(CString((folder.Path() / "missing.xml").string())));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), ""); // failures are not reported
}

TEST_F(XmlDocumentTest, MarkupKeepsWhatTheCodePageLacksWhereAReferenceCanStand) {
    const struct {
        const char* name;
        std::string document; // UTF-8
        std::string xml;      // Windows-1252
        BOOL whole;
    } cases[] = {
        {"held by the code page", "<a k=\"\xC3\xA9\xE2\x82\xAC\">\xC3\xA9</a>",
         "<a k=\"\xE9\x80\">\xE9</a>", TRUE},
        {"an attribute value", "<a k=\"x\xCE\xA9y\"/>", "<a k=\"x&#x3A9;y\"/>", TRUE},
        {"text, beyond the first plane too", "<a>\xCE\xA9\xF0\x9F\x98\x80</a>",
         "<a>&#x3A9;&#x1F600;</a>", TRUE},
        {"text of a child", "<a><b>\xCE\xA9</b></a>", "<a><b>&#x3A9;</b></a>", TRUE},
        {"an attribute name", "<a \xEF\xBB\xBF=\"\" b=\"1\"/>", "<a ?=\"\" b=\"1\"/>", FALSE},
        {"an element name", "<a><\xCE\xA9/></a>", "<a><?/></a>", FALSE},
        {"a comment", "<a><!--\xCE\xA9--></a>", "<a><!--?--></a>", FALSE},
        {"a processing instruction", "<a><?p \xCE\xA9?></a>",
         "<a><?p ?"
         "?></a>",
         FALSE},
        {"a CDATA section", "<a><![CDATA[\xCE\xA9]]></a>", "<a><![CDATA[?]]></a>", FALSE},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(Load(test.document));
        // whole starts opposite to the expected value, so the check proves that Xml wrote it. It
        // comes back TRUE only when every character the code page lacks sat where a numeric
        // reference can stand, in text or an attribute value. It is FALSE where such a character
        // became '?'.
        BOOL whole = !test.whole;
        EXPECT_EQ(document.DocumentElement().Xml(&whole).Bytes(), test.xml);
        EXPECT_EQ(whole, test.whole);
    }
}

// Watches a file for any opening while it lives.
class OpenWatch {
public:
    // The watch reports both opening and reading. IN_NONBLOCK makes read return -1 at once when no
    // event is queued, so Opened is true only after a queued event.
    explicit OpenWatch(const std::filesystem::path& path) : m_fd(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(m_fd, path.c_str(), IN_OPEN | IN_ACCESS);
    }
    ~OpenWatch() { close(m_fd); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool Opened() const {
        char events[4096];
        return read(m_fd, events, sizeof events) > 0;
    }

private:
    int m_fd;
};

TEST_F(XmlDocumentTest, AnExternalEntityIsNeverRead) {
    const auto secret = folder.Path() / "secret.txt";
    WriteBytes(secret, "secret");
    const OpenWatch watch(secret);
    // An internal subset declaring an external entity and an external DTD must both fail to load,
    // and the watch shows the file was not even opened.
    EXPECT_FALSE(Load("<!DOCTYPE a [<!ENTITY e SYSTEM \"" + secret.string() + "\">]><a>&e;</a>"));
    EXPECT_FALSE(Load("<!DOCTYPE a SYSTEM \"" + secret.string() + "\"><a/>"));
    EXPECT_FALSE(watch.Opened());
}

TEST_F(XmlDocumentTest, NodesOfTheLastDocumentOutliveAFailedLoad) {
    ASSERT_TRUE(Load("<first><kept>value</kept></first>"));
    const CXmlNode root = document.DocumentElement();
    EXPECT_FALSE(Load("<broken>"));
    EXPECT_FALSE(document.DocumentElement());
    EXPECT_EQ(root.NodeName(), "first");
    EXPECT_EQ(root.FirstChild().Text(), "value");

    // A handle keeps its node alive: after a failed load has emptied DocumentElement, and even
    // after Release, the old root and its child can still be read.
    document.Release();
    EXPECT_EQ(root.FirstChild().NodeName(), "kept");
}

TEST_F(XmlDocumentTest, WalkingPastTheEndGivesEmptyHandles) {
    ASSERT_TRUE(Load("<a>x</a>"));
    const CXmlNode text = document.DocumentElement().FirstChild();
    EXPECT_FALSE(text.FirstChild());
    EXPECT_FALSE(text.NextSibling());
    // Calls on an empty handle that return handles give empty handles again, while NodeName on one
    // throws CComError carrying E_POINTER.
    EXPECT_FALSE(text.NextSibling().NextSibling().FirstChild());
    try {
        text.NextSibling().NodeName();
        FAIL() << "no error raised";
    } catch (const CComError& error) {
        EXPECT_EQ(error.Error(), E_POINTER);
    }
}

TEST(XmlDocument, CreationFailsOnceWhenAFailureIsInjected) {
    headless::Reset();
    const HRESULT notRegistered = AfxHResult(0x80040154);
    // The injected failure affects only the next CreateInstance. The call at the end succeeds, and
    // the document then converts to true.
    headless::TheMachine().createInstanceFailure = notRegistered;
    CXmlDocument document;
    EXPECT_EQ(document.CreateInstance(), notRegistered);
    EXPECT_FALSE(document);
    // Without a document object every use of it raises E_POINTER.
    const std::function<void()> uses[] = {[&] { document.Load("doc.xml"); },
                                          [&] { document.DocumentElement(); }};
    for (const auto& use : uses) {
        try {
            use();
            FAIL() << "no error raised";
        } catch (const CComError& error) {
            EXPECT_EQ(error.Error(), E_POINTER);
        }
    }
    EXPECT_EQ(document.CreateInstance(), 0);
    EXPECT_TRUE(document);
}

} // namespace
