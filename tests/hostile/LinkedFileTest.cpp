#include "framework/headless/Headless.h"
#include "framework/saving/Saving.h"
#include "tests/hostile/HostileLaunch.h"

#include <gtest/gtest.h>

#include <optional>

// An options file that is a link, symbolic (kept with the player's other files, or shared
// between installations) or hard (a mod manager's copy under a second name), is written where
// it points: the file it names gets the launch's bytes, the link stays a link, and nothing is
// moved out of either folder, deleted, or left beside either name.

namespace {

namespace fs = std::filesystem;

enum class Link { Symbolic, Hard };

struct LinkCase {
    const char* name;
    const char* file; // options.xml in the game folder, or vk_options.xml in the mod folder
    Link link;
    std::optional<std::size_t> freeBytes; // the room left on the disk: none, or all of it
};

const LinkCase kLinkCases[] = {
    {"options.xml, a symbolic link", "options.xml", Link::Symbolic, std::nullopt},
    {"options.xml, a hard link", "options.xml", Link::Hard, std::nullopt},
    {"vk_options.xml, a symbolic link", "vk_options.xml", Link::Symbolic, std::nullopt},
    {"vk_options.xml, a hard link", "vk_options.xml", Link::Hard, std::nullopt},
    // Without room for the copy of the old text, the linked file is not written at all.
    {"options.xml, a symbolic link on a full disk", "options.xml", Link::Symbolic, 0},
};

TEST(LinkedFile, ALaunchWritesTheFileThatALinkNamesAndKeepsTheLink) {
    for (const auto& test : kLinkCases) {
        SCOPED_TRACE(test.name);
        GameInstallation game;
        TempFolder elsewhere;
        PrepareFiles(game);
        const Files before = FilesOf(game);
        const fs::path name = game.GameFolder() / (std::string(test.file) == "options.xml"
                                                       ? test.file
                                                       : std::string("Mods/Velkan/") + test.file);
        const fs::path linked = elsewhere.Path() / test.file;
        fs::rename(name, linked);
        if (test.link == Link::Symbolic) {
            fs::create_symlink(linked, name);
        } else {
            fs::create_hard_link(linked, name);
        }
        const std::set<std::string> listed = Listing(game);
        headless::TheMachine().freeBytes = test.freeBytes;

        LaunchAndStart();

        const Files expected = test.freeBytes ? before : FilesAfterAPlainLaunch();
        EXPECT_EQ(FilesOf(game), expected);
        EXPECT_EQ(FilesIn(elsewhere.Path()), (Files{{test.file, expected.at(test.file)}}));
        EXPECT_EQ(Listing(game), ListingAfterALaunch(listed));
        if (test.link == Link::Symbolic) {
            EXPECT_EQ(fs::is_symlink(name) ? fs::read_symlink(name) : fs::path(), linked);
        } else {
            EXPECT_EQ(Status(name).st_ino, Status(linked).st_ino);
            EXPECT_EQ(Status(name).st_nlink, 2u);
        }
        EXPECT_TRUE(GameStarted());
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    }
}

// With room for the copy of the old text alone, the longer new text is refused where it would
// grow the file, before a byte of the old text has changed: the file that the link names keeps
// its old text, and the copy goes.
TEST(LinkedFile, AWriteRefusedPartWayLeavesTheLinkedFileAsItWasAndNoCopy) {
    headless::Reset();
    TempFolder folder;
    TempFolder elsewhere;
    const std::string old = "<old>\r\n\tsix\r\n</old>\r\n";
    WriteBytes(elsewhere.Path() / "options.xml", old);
    fs::create_symlink(elsewhere.Path() / "options.xml", folder.Path() / "options.xml");
    headless::TheMachine().freeBytes = old.size();
    const std::string path = folder.Path().string() + "\\options.xml";

    EXPECT_FALSE(
        AfxReplaceFile(CString(path), "<new>\r\n\tlonger than the old text\r\n</new>\r\n"));

    EXPECT_EQ(FilesIn(elsewhere.Path()), (Files{{"options.xml", old}}));
    EXPECT_EQ(FilesIn(folder.Path()), (Files{{"options.xml", old}}));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "options.xml"));
    EXPECT_EQ(headless::TheMachine().events, std::vector<std::string>{"overwrite: " + path});
}

// A launch cut short while it overwrote a linked options.xml left the file part new, part
// old, with the complete copy of the old text beside the link. The next start puts the old text
// back into the file that the link names before reading it; its launch then writes the file as
// usual, and the copy is gone.
TEST(LinkedFile, AWriteCutShortGetsTheOldTextBackAtTheNextStart) {
    const Files after = FilesAfterAPlainLaunch();
    for (const Link link : {Link::Symbolic, Link::Hard}) {
        SCOPED_TRACE(link == Link::Symbolic ? "a symbolic link" : "a hard link");
        GameInstallation game;
        TempFolder elsewhere;
        PrepareFiles(game);
        const fs::path name = game.GameFolder() / "options.xml";
        const fs::path linked = elsewhere.Path() / "options.xml";
        fs::remove(name);
        WriteBytes(linked, after.at("options.xml").substr(0, 60) + kGameOptions.substr(60));
        if (link == Link::Symbolic) {
            fs::create_symlink(linked, name);
        } else {
            fs::create_hard_link(linked, name);
        }
        const std::set<std::string> listed = Listing(game);
        WriteBytes(game.GameFolder() / "options.xml.copy~36", kGameOptions);

        LaunchAndStart();

        EXPECT_EQ(FilesOf(game), after);
        EXPECT_EQ(FilesIn(elsewhere.Path()), (Files{{"options.xml", after.at("options.xml")}}));
        EXPECT_EQ(Listing(game), ListingAfterALaunch(listed));
        EXPECT_EQ(Status(name).st_ino, Status(linked).st_ino);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    }
}

// A link whose file is out of reach (a drive that is not mounted) shows as nothing at all under
// Wine, but its name is taken: no file takes it, neither a launch's new text nor a text that a
// cut-short launch moved aside, which then stays beside it and is read at start-up.
TEST(LinkedFile, ALinkWhoseFileIsOutOfReachStaysTheLink) {
    const struct {
        const char* name;
        const char* link;  // the file that is a link to a file out of reach
        bool movedAside;   // whether a cut-short launch left its text moved aside
        const char* boxes; // the message that start-up shows, if any
    } cases[] = {
        {"vk_options.xml, read as a missing file and not written", "Mods/Velkan/vk_options.xml",
         false, kFailedLoad},
        {"options.xml, its text moved aside beside it", "options.xml", true, nullptr},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        GameInstallation game;
        PrepareFiles(game);
        const fs::path name = game.GameFolder() / test.link;
        const fs::path aside = name.string() + ".old~36";
        if (test.movedAside) {
            fs::rename(name, aside);
        } else {
            fs::remove(name);
        }
        const fs::path unreachable = "/nonexistent-drive/vk/options.xml";
        fs::create_symlink(unreachable, name);
        std::set<std::string> listed = Listing(game);

        LaunchAndStart();

        EXPECT_TRUE(fs::is_symlink(name));
        EXPECT_EQ(fs::read_symlink(name), unreachable);
        EXPECT_EQ(Listing(game), ListingAfterALaunch(listed));
        if (test.movedAside) {
            EXPECT_EQ(ReadBytes(aside), kGameOptions);
        }
        EXPECT_TRUE(GameStarted());
        EXPECT_EQ(BoxTexts(), test.boxes != nullptr ? std::vector<std::string>{test.boxes}
                                                    : std::vector<std::string>{});
    }
}

} // namespace
