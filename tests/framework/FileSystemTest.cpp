#include "framework/FileSystem.h"
#include "framework/headless/Headless.h"
#include "framework/saving/Saving.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>

namespace {

class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }

    // A path in the temporary folder as the program writes it: a backslash before the name.
    CString WindowsPath(const std::string& name) const {
        return CString(folder.Path().string() + "\\" + name);
    }

    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    TempFolder folder;
};

TEST_F(FileSystemTest, ReplacingWritesExactlyTheBytesGiven) {
    const std::string bytes("<a>\r\n\tx\xE9\0y\r\n</a>\r\n", 17);
    EXPECT_TRUE(AfxReplaceFile(WindowsPath("new.xml"), bytes));
    EXPECT_EQ(ReadBytes(folder.Path() / "new.xml"), bytes);

    // A replaced file keeps what the target had, on both backends: its mode here, its
    // attributes, access rights and creation time on Windows.
    WriteBytes(folder.Path() / "old.xml", std::string(1000, 'o'));
    chmod((folder.Path() / "old.xml").c_str(), 0640);
    EXPECT_TRUE(AfxReplaceFile(WindowsPath("old.xml"), "short\r\n"));
    EXPECT_EQ(ReadBytes(folder.Path() / "old.xml"), "short\r\n");
    struct stat status {};
    ASSERT_EQ(stat((folder.Path() / "old.xml").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);

    EXPECT_EQ(Entries(), (std::set<std::string>{"new.xml", "old.xml"}));
    EXPECT_EQ(headless::TheMachine().events,
              (std::vector<std::string>{"replace: " + WindowsPath("new.xml").Bytes(),
                                        "replace: " + WindowsPath("old.xml").Bytes()}));
}

TEST_F(FileSystemTest, AFailedReplaceLeavesEverythingAsItWas) {
    WriteBytes(folder.Path() / "locked.xml", "locked");
    chmod((folder.Path() / "locked.xml").c_str(), 0444);
    std::filesystem::create_directory(folder.Path() / "folder.xml");
    WriteBytes(folder.Path() / "kept.xml", "kept");
    headless::TheMachine().unchangeableFiles.insert((folder.Path() / "kept.xml").string());
    const struct {
        const char* name;
        CString path;
    } cases[] = {
        {"a read-only target", WindowsPath("locked.xml")},
        {"a missing folder", WindowsPath("missing\\new.xml")},
        {"a folder in the target's place", WindowsPath("folder.xml")},
        {"a target that the user may not change", WindowsPath("kept.xml")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_FALSE(AfxReplaceFile(test.path, "new bytes"));
        EXPECT_EQ(Entries(), (std::set<std::string>{"folder.xml", "kept.xml", "locked.xml"}));
    }
    EXPECT_EQ(ReadBytes(folder.Path() / "locked.xml"), "locked");
    EXPECT_EQ(ReadBytes(folder.Path() / "kept.xml"), "kept");
    EXPECT_TRUE(headless::TheMachine().events.empty());
}

TEST_F(FileSystemTest, FindingAnEntryOfAnyKind) {
    WriteBytes(folder.Path() / "file", "x");
    std::filesystem::create_directory(folder.Path() / "MP1");
    const struct {
        CString name;
        BOOL found;
    } cases[] = {
        {WindowsPath("file"), TRUE},   {WindowsPath("MP1"), TRUE}, {WindowsPath("MP2"), FALSE},
        {WindowsPath("MP1\\"), FALSE}, // a name ending with a separator names nothing
        {CString(""), FALSE},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name.Bytes());
        CFileFind finder;
        EXPECT_EQ(finder.FindFile(test.name), test.found);
    }
}

// Names are found as Windows and Wine find them, without regard to the case of letters: a file
// that the folder holds as "Options.XML" is the one that "options.xml" names, and a side file
// of another case is found and mended.
TEST_F(FileSystemTest, NamesAreFoundWithoutRegardToCase) {
    WriteBytes(folder.Path() / "Options.XML", "the player's text");
    EXPECT_TRUE(AfxReplaceFile(WindowsPath("options.xml"), "new text"));
    EXPECT_EQ(Entries(), std::set<std::string>{"Options.XML"});
    EXPECT_EQ(ReadBytes(folder.Path() / "Options.XML"), "new text");

    std::filesystem::rename(folder.Path() / "Options.XML", folder.Path() / "OPTIONS.xml.OLD~36");
    headless::Restart();
    EXPECT_EQ(AfxMendReplacedFile(WindowsPath("options.xml")), WindowsPath("options.xml"));
    EXPECT_EQ(Entries(), std::set<std::string>{"options.xml"});

    CFileFind finder;
    EXPECT_TRUE(finder.FindFile(WindowsPath("OPTIONS.XML")));
    EXPECT_TRUE(finder.FindNextFile() == FALSE);
    EXPECT_EQ(finder.GetFileName(), CString("options.xml"));
}

// A full disk takes new bytes again once bytes of a file go: a file deleted under its last name,
// a file cut shorter, a file made anew over an old one.
TEST_F(FileSystemTest, BytesThatGoGiveTheirRoomBack) {
    WriteBytes(folder.Path() / "deleted", std::string(10, 'd'));
    WriteBytes(folder.Path() / "linked", std::string(6, 'l'));
    std::filesystem::create_hard_link(folder.Path() / "linked", folder.Path() / "second");
    WriteBytes(folder.Path() / "made anew", std::string(4, 'm'));
    auto& free = headless::TheMachine().freeBytes;
    free = 0;

    EXPECT_TRUE(AfxDeleteFile(WindowsPath("deleted")));
    EXPECT_EQ(free, 10u);
    EXPECT_TRUE(AfxDeleteFile(WindowsPath("linked"))); // its second name keeps the bytes
    EXPECT_EQ(free, 10u);
    {
        CFileToOverwrite file;
        ASSERT_TRUE(file.Open(WindowsPath("second")));
        EXPECT_TRUE(file.SetLength(2));
    }
    EXPECT_EQ(free, 14u);
    EXPECT_EQ(AfxWriteNewFile(WindowsPath("made anew"), "new"), CFileStep::Done);
    EXPECT_EQ(free, 15u);
    EXPECT_EQ(Entries(), (std::set<std::string>{"made anew", "second"}));
}

} // namespace
