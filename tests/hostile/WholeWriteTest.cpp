#include "framework/headless/Headless.h"
#include "framework/saving/Saving.h"
#include "launcher/Velkan LauncherDlg.h"
#include "resource.h"
#include "tests/hostile/HostileLaunch.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

// What a launch wrote whole stands: no later start puts an older text back, whatever copy of it
// is left and whoever holds it. A write where a file stands counts only once the file, read
// back, holds the new text and no copy of an older text is left; a copy that cannot go makes the
// launch put the old text back, so that the file and the copy agree. A power cut loses what was
// not flushed, and the copy that was flushed brings the old text back.

namespace {

namespace fs = std::filesystem;
using headless::DiskFault;

// The process id of a launch that was cut short: a small one, as Wine gives them again.
constexpr DWORD kDeadWriter = 36;

// An installation whose options.xml is a symbolic link to a file elsewhere.
struct LinkedOptions {
    LinkedOptions() {
        PrepareFiles(game);
        fs::rename(game.GameFolder() / "options.xml", Linked());
        fs::create_symlink(Linked(), Name());
    }
    fs::path Name() const { return game.GameFolder() / "options.xml"; }
    fs::path Linked() const { return elsewhere.Path() / "options.xml"; }
    // The copy of its old text that a launch of that process id leaves beside the link.
    fs::path Copy(DWORD writer) const {
        return game.GameFolder() / ("options.xml.copy~" + std::to_string(writer));
    }

    GameInstallation game;
    TempFolder elsewhere;
};

// A dead launch through the link was cut short in the middle of the file: part of each text.
std::string PartOfEach() {
    return FilesAfterAPlainLaunch().at("options.xml").substr(0, 60) + kGameOptions.substr(60);
}

// The copy that a cut-short launch left cannot go back at the next start, as another program
// holds the file; start-up reads the player's settings from the copy. The program lets the file
// go before the player presses Start, and the launch writes it whole through the link: the copy
// is made outdated by that write and goes, so that the start after keeps what the launch wrote.
TEST(WholeWrite, ALaunchAfterACopyThatCouldNotGoBackIsNotUndone) {
    LinkedOptions installation;
    const GameInstallation& game = installation.game;
    const std::set<std::string> listed = Listing(game);
    WriteBytes(installation.Linked(), PartOfEach());
    WriteBytes(installation.Copy(kDeadWriter), kGameOptions);
    headless::TheMachine().heldFiles[installation.Name().string()] = headless::kHeldForGood;

    CLauncherDlg dlg;
    LaunchWithStart(dlg, [&](CLauncherDlg&) { headless::TheMachine().heldFiles.clear(); });

    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(FilesOf(game), FilesAfterAPlainLaunch());
    EXPECT_TRUE(GameStarted());

    headless::Restart();
    CLauncherDlg next;
    user::RunModal(next, [](CDialog& d) { user::PressEscape(d); });

    EXPECT_EQ(FilesOf(game), FilesAfterAPlainLaunch());
    EXPECT_EQ(ReadBytes(installation.Linked()), FilesAfterAPlainLaunch().at("options.xml"));
    EXPECT_EQ(Listing(game), ListingAfterALaunch(listed));
    EXPECT_TRUE(fs::is_symlink(installation.Name()));
}

// A virus scanner holds the launch's own copy of the old text for longer than the launch tries
// to let it go. The copy would put the old text back at the next start, so the launch does not
// count the write: it puts the old text back itself and starts the game. The next start finds
// the file and its copy agreeing, and once the copy is let go, a launch writes the file.
TEST(WholeWrite, ACopyThatCannotGoLeavesTheFileWithTheTextItHolds) {
    LinkedOptions installation;
    const GameInstallation& game = installation.game;
    const std::set<std::string> listed = Listing(game);
    const fs::path copy = installation.Copy(headless::TheMachine().processId);
    headless::TheMachine().heldFiles[copy.string()] = headless::kHeldForGood;

    LaunchAndStart();

    Files expected = FilesAfterAPlainLaunch();
    expected["options.xml"] = kGameOptions;
    EXPECT_EQ(FilesOf(game), expected);
    EXPECT_EQ(ReadBytes(copy), kGameOptions);
    EXPECT_TRUE(GameStarted());

    headless::Restart();
    CLauncherDlg held;
    user::RunModal(held, [](CDialog& d) { user::PressEscape(d); });
    EXPECT_EQ(FilesOf(game), expected);

    headless::TheMachine().heldFiles.clear();
    headless::Restart();
    LaunchAndStart();

    EXPECT_EQ(FilesOf(game), FilesAfterAPlainLaunch());
    EXPECT_EQ(Listing(game), ListingAfterALaunch(listed));
    EXPECT_TRUE(fs::is_symlink(installation.Name()));
}

// On a fresh machine, options.xml in a folder of its own is a symbolic link to a file elsewhere
// that holds the player's text.
struct LinkedText {
    LinkedText() {
        headless::Reset();
        WriteBytes(elsewhere.Path() / "options.xml", "the player's text");
        fs::create_symlink(elsewhere.Path() / "options.xml", target);
    }

    TempFolder folder;
    TempFolder elsewhere;
    const std::string target = folder.Path().string() + "/options.xml";
};

// Wine sets a length by writing a zero byte past it and then cutting the file there, and says
// done where the cut was refused: the file read back holds the new text and that byte. Such a
// write does not count; the old text goes back, and no copy is left.
TEST(WholeWrite, ALengthReportedSetButNotSetLeavesTheOldText) {
    const LinkedText linked;
    const std::string& target = linked.target;
    // The mark, the open, the read, the copy's creation, write, flush and move, then the writes of
    // the file's part beyond its old end (8) and of the rest (9), and its length (10).
    headless::TheMachine().diskFaults = {{10, DiskFault::LengthNotSet}};

    EXPECT_FALSE(AfxReplaceFile(CString(target), "a new text, which is longer"));

    EXPECT_EQ(headless::Describe(headless::TheMachine().diskLog[9]), "10 set length " + target);
    EXPECT_EQ(FilesIn(linked.elsewhere.Path()), (Files{{"options.xml", "the player's text"}}));
    EXPECT_EQ(FilesIn(linked.folder.Path()), (Files{{"options.xml", "the player's text"}}));
}

// The power goes after a file was written where it stands but before its bytes were flushed:
// they are lost, and the lengths set stand, so the file holds neither text. The copy of the old
// text was flushed before the write began, and the next start puts it back.
TEST(WholeWrite, APowerCutBeforeTheFlushLeavesTheCopyToPutTheOldTextBack) {
    const LinkedText linked;
    const std::string& target = linked.target;
    // The write of the file (8), its length (9), then its flush (10).
    headless::TheMachine().diskFaults = {{10, DiskFault::PowerCut}};

    EXPECT_FALSE(AfxReplaceFile(CString(target), "short"));

    EXPECT_EQ(headless::Describe(headless::TheMachine().diskLog[9]), "10 flush " + target);
    EXPECT_EQ(ReadBytes(linked.elsewhere.Path() / "options.xml"), "the p");
    EXPECT_EQ(ReadBytes(target + ".copy~4000"), "the player's text");

    headless::Restart();
    EXPECT_EQ(AfxMendReplacedFile(CString(target)), CString(target));
    EXPECT_EQ(FilesIn(linked.elsewhere.Path()), (Files{{"options.xml", "the player's text"}}));
    EXPECT_EQ(FilesIn(linked.folder.Path()), (Files{{"options.xml", "the player's text"}}));
}

// In a folder that takes no new files the copy of the old text is kept in the player's own
// folder, named so that the next start finds it for that file alone. A launch cut short in the
// middle of the file leaves part of each text there; the next start puts the old text back from
// the copy and lets the copy go, and the launch after writes the file.
TEST(WholeWrite, AClosedFoldersCopyIsKeptInThePlayersOwnFolder) {
    GameInstallation game;
    PrepareFiles(game);
    const std::set<std::string> listed = Listing(game);
    const Files before = FilesOf(game);
    headless::TheMachine().closedFolders = {game.GameFolder().string(), game.ModFolder().string()};
    // vk_unlockedheroes.xml's first write to the file where it stands is its last step.
    LaunchAndStart();
    int firstWrite = 0;
    for (const headless::DiskStep& step : headless::TheMachine().diskLog) {
        if (firstWrite == 0 && step.kind == headless::StepKind::Write &&
            step.path == (game.GameFolder() / "vk_unlockedheroes.xml").string()) {
            firstWrite = step.number;
        }
    }
    ASSERT_NE(firstWrite, 0);
    PrepareFiles(game);
    headless::Restart();
    headless::TheMachine().diskFaults = {{firstWrite, DiskFault::LastMidWrite}};

    LaunchAndStart();

    EXPECT_NE(ReadBytes(game.GameFolder() / "vk_unlockedheroes.xml"),
              before.at("vk_unlockedheroes.xml"));
    const Files kept = FilesIn(game.AppDataFolder() / "Velkan Launcher");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.begin()->first.rfind("vk_unlockedheroes.xml.", 0), 0u);
    EXPECT_EQ(kept.begin()->second, before.at("vk_unlockedheroes.xml"));

    headless::Restart();
    CLauncherDlg dlg;
    user::RunModal(dlg, [](CDialog& d) { user::PressEscape(d); });

    EXPECT_EQ(FilesOf(game), before);
    EXPECT_EQ(FilesIn(game.AppDataFolder()), (Files{{"Velkan Launcher", "<folder>"}}));

    headless::Restart();
    LaunchAndStart();

    EXPECT_EQ(FilesOf(game), FilesAfterAPlainLaunch());
    EXPECT_EQ(Listing(game), ListingAfterALaunch(listed));
    EXPECT_EQ(FilesIn(game.AppDataFolder()), (Files{{"Velkan Launcher", "<folder>"}}));
}

} // namespace
