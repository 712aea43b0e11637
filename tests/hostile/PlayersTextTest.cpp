#include "framework/headless/Headless.h"
#include "framework/saving/Saving.h"
#include "launcher/Velkan LauncherDlg.h"
#include "tests/hostile/EveryStep.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

// A file that holds a text the player had (the target moved aside by the system's replacing, the
// copy of a linked file's old text) goes only after the step that makes it redundant has been
// seen to succeed: the text is back under the target's name, or the new text has taken its
// place. Where that step fails, the file stays, start-up reads the player's settings from it,
// and a later start finishes the mending.

namespace {

namespace fs = std::filesystem;
using headless::DiskFault;

// Every step of these numbers fails once.
void FailOnce(std::initializer_list<int> steps) {
    for (const int step : steps) {
        headless::TheMachine().diskFaults.push_back({step, DiskFault::FailOnce});
    }
}

// The steps of those numbers, as the disk's log names them without their numbers.
std::vector<std::string> Steps(int first, int last) {
    std::vector<std::string> steps;
    const auto& log = headless::TheMachine().diskLog;
    for (int step = first; step <= last && static_cast<std::size_t>(step) <= log.size(); ++step) {
        const std::string line = headless::Describe(log[step - 1]);
        steps.push_back(line.substr(line.find(' ') + 1));
    }
    return steps;
}

std::vector<std::string> Repeated(const std::string& step, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), step);
}

TEST(PlayersText, AReplacingWhoseTargetCannotComeBackKeepsItAsideForTheNextStart) {
    headless::Reset();
    TempFolder folder;
    const std::string target = folder.Path().string() + "/target.xml";
    WriteBytes(target, "the player's text");
    // The new file goes in after its three steps; the target moves aside (step 5), the new file
    // fails to move in (6), and then every try to move the target back fails too (7 to 12).
    FailOnce({6, 7, 8, 9, 10, 11, 12});

    EXPECT_FALSE(AfxReplaceFile(CString(target), "the new text"));

    EXPECT_EQ(Steps(5, 13),
              (std::vector<std::string>{"move aside " + target, "move in " + target,
                                        "move " + target, "move " + target, "move " + target,
                                        "move " + target, "move " + target, "move " + target,
                                        "delete " + target + ".tmp~4000"}));
    EXPECT_EQ(FilesIn(folder.Path()), (Files{{"target.xml.old~4000", "the player's text"}}));

    headless::Restart();
    EXPECT_EQ(AfxMendReplacedFile(CString(target)), CString(target));
    EXPECT_EQ(FilesIn(folder.Path()), (Files{{"target.xml", "the player's text"}}));
}

TEST(PlayersText, AMendingThatCannotMoveTheTextBackKeepsItAndSaysWhereItIs) {
    headless::Reset();
    TempFolder folder;
    const std::string target = folder.Path().string() + "/options.xml";
    const std::string aside = target + ".old~36";
    WriteBytes(aside, "the player's text");
    WriteBytes(target + ".tmp~36", "a new text, cut sh");
    // After the mark (step 1), each of the six tries to move the text back fails.
    FailOnce({2, 3, 4, 5, 6, 7});

    EXPECT_EQ(AfxMendReplacedFile(CString(target)), CString(aside));

    EXPECT_EQ(Steps(1, 8),
              (std::vector<std::string>{"mark side files of this process", "move " + target,
                                        "move " + target, "move " + target, "move " + target,
                                        "move " + target, "move " + target,
                                        "delete " + target + ".tmp~36"}));
    EXPECT_EQ(FilesIn(folder.Path()), (Files{{"options.xml.old~36", "the player's text"}}));
    // Each try waited as long as for a held file.
    EXPECT_EQ(headless::TheMachine().events, Repeated("sleep: 200", 5));

    headless::Restart();
    EXPECT_EQ(AfxMendReplacedFile(CString(target)), CString(target));
    EXPECT_EQ(FilesIn(folder.Path()), (Files{{"options.xml", "the player's text"}}));
}

TEST(PlayersText, ALinkedFilesCopyStaysWhileItsTextCannotGoBack) {
    headless::Reset();
    TempFolder folder;
    TempFolder elsewhere;
    const std::string target = folder.Path().string() + "/options.xml";
    WriteBytes(elsewhere.Path() / "options.xml", "part new, part old");
    fs::create_symlink(elsewhere.Path() / "options.xml", target);
    WriteBytes(target + ".copy~36", "the player's text");
    // The copy is read (step 2), the linked file opens to be written (3) and refuses the write.
    headless::TheMachine().diskFaults = {{3, DiskFault::FailOnce}};

    EXPECT_EQ(AfxMendReplacedFile(CString(target)), CString(target + ".copy~36"));

    EXPECT_EQ(Steps(2, 3),
              (std::vector<std::string>{"read " + target + ".copy~36", "open " + target}));
    EXPECT_EQ(FilesIn(folder.Path()), (Files{{"options.xml", "part new, part old"},
                                             {"options.xml.copy~36", "the player's text"}}));

    headless::Restart();
    EXPECT_EQ(AfxMendReplacedFile(CString(target)), CString(target));
    EXPECT_EQ(FilesIn(folder.Path()), (Files{{"options.xml", "the player's text"}}));
    EXPECT_EQ(FilesIn(elsewhere.Path()), (Files{{"options.xml", "the player's text"}}));
    EXPECT_TRUE(fs::is_symlink(target));
}

// The system refuses the new text the target's place for good (Windows does so for a file that
// another program holds without letting it be deleted): the file is written where it stands, its
// old text kept beside it meanwhile. When the disk then fails for good in the middle of that
// write, neither the new text nor the old one can go back in: the copy stays, and the next start
// puts the old text back from it.
TEST(PlayersText, AFileWrittenWhereItStandsKeepsACopyOfItsOldTextUntilItIsWholeAgain) {
    headless::Reset();
    TempFolder folder;
    const std::string target = folder.Path().string() + "/target.xml";
    WriteBytes(target, "the player's text, which is long");
    headless::TheMachine().deniedReplaces[target] = headless::kHeldForGood;
    headless::TheMachine().diskFaults = {{18, DiskFault::FailForGood}};

    EXPECT_FALSE(AfxReplaceFile(CString(target), "a new text"));

    EXPECT_EQ(Steps(12, 18),
              (std::vector<std::string>{
                  "open " + target, "read " + target, "create " + target + ".tmp~4000",
                  "write " + target + ".tmp~4000", "flush " + target + ".tmp~4000",
                  "move " + target + ".copy~4000", "write " + target}));
    EXPECT_EQ(ReadBytes(folder.Path() / "target.xml.copy~4000"),
              "the player's text, which is long");

    headless::Restart();
    EXPECT_EQ(AfxMendReplacedFile(CString(target)), CString(target));
    EXPECT_EQ(FilesIn(folder.Path()), (Files{{"target.xml", "the player's text, which is long"}}));
}

// A launcher that cannot mark its side files writes nothing: another launcher starting meanwhile
// would take its side files for a dead launch's, and without them no write is whole or nothing.
// The launch goes on to start the game with the files as they were.
TEST(PlayersText, ALauncherWithoutItsMarkLeavesTheFilesAsTheyAre) {
    GameInstallation game;
    PrepareFiles(game);
    fs::remove(game.GameFolder() / "modsset.txt");
    const Files before = FilesOf(game);
    const std::set<std::string> listed = Listing(game);
    headless::TheMachine().diskFaults = {{1, DiskFault::FailOnce}};

    LaunchAndStart();

    EXPECT_EQ(Steps(1, 1), std::vector<std::string>{"mark side files of this process"});
    EXPECT_EQ(FilesOf(game), before);
    EXPECT_EQ(Listing(game), listed);
    EXPECT_TRUE(GameStarted());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

// A launch cut short left options.xml moved aside; at the next start another program holds it
// for longer than the mending waits. Start-up reads the player's settings from it all the same,
// and the launch carries them on: options.xml is written with them, and the start after lets
// the outdated text go.
TEST(PlayersText, StartUpReadsTheSettingsFromATextThatCannotComeBackAndTheLaunchCarriesThemOn) {
    GameInstallation game;
    PrepareFiles(game);
    const std::set<std::string> listed = Listing(game);
    fs::rename(game.GameFolder() / "options.xml", game.GameFolder() / "options.xml.old~36");
    // After the mark, the mending of vk_unlockedheroes.xml finds nothing; options.xml's six tries
    // to come back fail.
    FailOnce({2, 3, 4, 5, 6, 7});

    LaunchAndStart();

    EXPECT_EQ(Steps(2, 8), (std::vector<std::string>{
                               "move " + game.GameFolder().string() + "/options.xml",
                               "move " + game.GameFolder().string() + "/options.xml",
                               "move " + game.GameFolder().string() + "/options.xml",
                               "move " + game.GameFolder().string() + "/options.xml",
                               "move " + game.GameFolder().string() + "/options.xml",
                               "move " + game.GameFolder().string() + "/options.xml",
                               "read " + game.GameFolder().string() + "/options.xml.old~36"}));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(FilesOf(game), FilesAfterAPlainLaunch());
    EXPECT_EQ(ReadBytes(game.GameFolder() / "options.xml.old~36"), kGameOptions);

    headless::Restart();
    CLauncherDlg dlg;
    user::RunModal(dlg, [](CDialog& d) { user::PressEscape(d); });

    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(FilesOf(game), FilesAfterAPlainLaunch());
    std::set<std::string> expected = listed;
    EXPECT_EQ(Listing(game), expected);
}

// The same for the mod's file, which another program holds so that it cannot even be read: the
// launch leaves vk_options.xml unwritten rather than write it from nothing, so that the player's
// text is not taken for an outdated one; the start after brings it back.
TEST(PlayersText, AModTextThatCannotBeReadIsNeitherWrittenOverNorLost) {
    GameInstallation game;
    PrepareFiles(game);
    const std::set<std::string> listed = Listing(game);
    const fs::path aside = game.ModFolder() / "vk_options.xml.old~36";
    fs::rename(game.ModFolder() / "vk_options.xml", aside);
    // vk_unlockedheroes.xml and options.xml have nothing to mend; the six tries to bring the
    // mod's text back fail, and so does reading it.
    FailOnce({2, 3, 4, 5, 6, 7, 9});

    LaunchAndStart();

    EXPECT_EQ(Steps(8, 9),
              (std::vector<std::string>{"read " + game.GameFolder().string() + "/options.xml",
                                        "read " + aside.string()}));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kFailedLoad});
    Files expected = FilesAfterAPlainLaunch();
    expected["vk_options.xml"] = "<none>";
    EXPECT_EQ(FilesOf(game), expected);
    EXPECT_EQ(ReadBytes(aside), kModOptionsAllOff);

    headless::Restart();
    LaunchAndStart();

    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(FilesOf(game), FilesAfterASecondLaunch());
    EXPECT_EQ(Listing(game), listed);
}

} // namespace
