/*
 * Tests of the launcher dialog's launch: each test lays out a game installation, runs the dialog
 * modally with scripted clicks and typing, then checks what the headless machine recorded (events,
 * process starts, message boxes) and the files left in the game and mod folders. The fixture
 * writes both options files before each test; tests that loop over cases call headless::Reset,
 * register the game again and rewrite the mod options, since the previous case's launch rewrote
 * them. A launch runs in a fixed order: the four files are replaced, the batch file starts hidden,
 * the game starts shown, then the launcher pauses.
 */
#include "framework/headless/Headless.h"
#include "launcher/Velkan LauncherDlg.h"
#include "resource.h"
#include "tests/support/GameInstallation.h"
#include "tests/support/Texts.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

namespace {

// The mod options before any launch, with the first field TRUE; after a launch the written file
// holds that field as FALSE and keeps the other three, as the first test checks.
const std::string kModOptions = ModOptionsLine("TRUE", "TRUE", "FALSE", "FALSE");
// After the first run the check boxes show, so the player can change them: the intro on, the
// other two off.
const std::string kModOptionsIntroOn = ModOptionsLine("FALSE", "TRUE", "FALSE", "FALSE");
// Compared whole against the box text, so its line break and double blank must stay as they are.
const std::string kStopMessage =
    "Velkan requires both Desert Siege and Island Thunder expansions for Ghost Recon\n"
    "to be installed prior to playing it.  Please install and try again.";

class LaunchTest : public ::testing::Test {
protected:
    // Runs before each test; looping tests rewrite the mod options per case because a launch
    // writes that file.
    void SetUp() override {
        game.WriteGameOptions(kGameOptions);
        game.WriteModOptions(kModOptions);
    }

    // Every expected path and command line is built on this, so it ends in a backslash: Game() +
    // "ghostrecon.exe" gives the game's full path.
    std::string Game() const { return game.RegisteredPath() + "\\"; }
    // The system's command interpreter running the mod's batch file.
    std::string BatchCommandLine() const {
        // With /s, the interpreter drops the first and last quote after /c, so the inner pair
        // still quotes a path that may hold blanks.
        return "\"C:\\WINDOWS\\system32\\cmd.exe\" /d /s /c \"\"" + Game() +
               "Mods\\Velkan\\mp32wav.bat\"\"";
    }

    // Whether the launcher paused, as it does once it has started the game.
    static bool Paused() {
        const auto& events = headless::TheMachine().events;
        // A prefix test: rfind at position 0 matches only an event that begins with "sleep: ".
        return std::any_of(events.begin(), events.end(),
                           [](const std::string& event) { return event.rfind("sleep: ", 0) == 0; });
    }

    // The files of the game folder and the mod folder, by name.
    std::map<std::string, std::string> Files() const {
        // Subfolders are skipped, and a name found in both folders keeps the mod folder's text, as
        // it is read second. Tests index the result with operator[], so a missing file reads as an
        // empty string.
        std::map<std::string, std::string> files;
        for (const auto& folder : {game.GameFolder(), game.ModFolder()}) {
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                if (entry.is_regular_file()) {
                    files[entry.path().filename().string()] = ReadBytes(entry.path());
                }
            }
        }
        return files;
    }

    GameInstallation game;
    // One dialog object serves every case of a looping test.
    CLauncherDlg dlg;
};

struct ModeCase {
    const char* name;
    int button;
    const char* typed; // null: the address box is never entered
    // Appended after the quoted game path, so each non-empty value begins with a blank.
    std::string gameArguments;
};

TEST_F(LaunchTest, EachButtonWritesTheFilesAndStartsTheGameInItsMode) {
    const ModeCase cases[] = {
        {"start", IDC_START, nullptr, ""},
        {"quick server", IDC_QUICK_SERVER, nullptr, " -server"},
        {"quick join", IDC_QUICK_JOIN, "192.168.0.10:2346", " -client 192.168.0.10:2346"},
        {"quick join with the placeholder", IDC_QUICK_JOIN, nullptr,
         " -client Enter IP Address to Join"},
        {"quick join with blanks", IDC_QUICK_JOIN, "  10.1.1.1 ", " -client   10.1.1.1 "},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Reset comes first, so the expected list below, which begins at "coinit", must be this
        // case's whole record.
        headless::Reset();
        game.Register();
        game.WriteModOptions(kModOptions);
        EXPECT_EQ(user::RunModal(dlg,
                                 [&](CDialog& d) {
                                     if (test.typed != nullptr) {
                                         user::Focus(d, IDC_JOIN_ADDRESS);
                                         user::Type(d, test.typed);
                                     }
                                     user::Click(d, test.button);
                                 }),
                  IDOK);
        // All four files are replaced before either start, the batch file before the game, and the
        // pause comes last.
        const std::vector<std::string> expected = {
            "coinit",
            "replace: " + Game() + "vk_unlockedheroes.xml",
            "replace: " + Game() + "options.xml",
            "replace: " + Game() + "Mods\\Velkan\\vk_options.xml",
            "replace: " + Game() + "modsset.txt",
            "start: " + BatchCommandLine(),
            "start: \"" + Game() + "ghostrecon.exe\"" + test.gameArguments,
            "sleep: 3000",
        };
        EXPECT_EQ(headless::TheMachine().events, expected);
        const auto& starts = headless::TheMachine().processStarts;
        ASSERT_EQ(starts.size(), 2u);
        // The batch file runs hidden and the game shown, both in the game folder.
        EXPECT_EQ(starts[0].show, SW_HIDE);
        EXPECT_EQ(starts[1].show, SW_SHOW);
        EXPECT_EQ(starts[0].workingFolder, Game());
        EXPECT_EQ(starts[1].workingFolder, Game());
        EXPECT_EQ(Files()["vk_options.xml"], WrittenModOptions("FALSE", "TRUE", "FALSE", "FALSE"));
        EXPECT_EQ(Files()["modsset.txt"], Fixture("modsset.txt"));
    }
}

// Focusing the address box without typing leaves it empty; the files are still written and the
// batch file still starts, but a box replaces the game's start.
TEST_F(LaunchTest, QuickJoinWithAnEmptyAddressWritesButStartsNoGame) {
    EXPECT_EQ(user::RunModal(dlg,
                             [](CDialog& d) {
                                 user::Focus(d, IDC_JOIN_ADDRESS);
                                 user::Click(d, IDC_QUICK_JOIN);
                             }),
              IDOK);
    const auto& events = headless::TheMachine().events;
    // Traced: 0 is coinit, 1 to 4 the four replacements, 5 the batch file, 6 the box, 7 the pause,
    // which still comes without a game.
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[5], "start: " + BatchCommandLine());
    EXPECT_EQ(events[6], "box: Enter an IP Address");
    EXPECT_EQ(events[7], "sleep: 3000");
    const auto& box = headless::TheMachine().messageBoxes.at(0);
    EXPECT_EQ(box.caption, "Velkan Launcher");
    EXPECT_EQ(box.type, static_cast<UINT>(MB_OK));
    EXPECT_NE(box.owner, nullptr);
}

TEST_F(LaunchTest, AMissingExpansionStopsTheLaunchUntilItIsThere) {
    const struct {
        const char* name;
        const char* missing;
        bool asFile; // the expansion comes back as an ordinary file, which counts too
    } cases[] = {{"no MP1", "MP1", false}, {"no MP2", "MP2", true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        headless::Reset();
        game.Register();
        // remove_all removes the expansion's whole folder, so the first click finds it gone.
        const auto expansion = game.ModsFolder() / test.missing;
        std::filesystem::remove_all(expansion);
        // Taken after the removal, so the comparison inside the run shows that a stopped launch
        // writes nothing.
        const auto before = Files();
        EXPECT_EQ(user::RunModal(dlg,
                                 [&](CDialog& d) {
                                     user::Click(d, IDC_START);
                                     // The stop box leaves the dialog open, so the same run can
                                     // try again.
                                     EXPECT_FALSE(headless::Window(d).ended);
                                     EXPECT_EQ(Files(), before);
                                     EXPECT_TRUE(headless::TheMachine().processStarts.empty());
                                     ASSERT_EQ(headless::TheMachine().messageBoxes.size(), 1u);
                                     const auto& box = headless::TheMachine().messageBoxes[0];
                                     EXPECT_EQ(box.text, kStopMessage);
                                     EXPECT_EQ(box.caption, "Velkan");
                                     EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONSTOP));
                                     EXPECT_EQ(box.owner, d.GetSafeHwnd());

                                     // The expansion comes back either as a folder or as a plain
                                     // file; both count, so the second click, this time Quick
                                     // Server, launches.
                                     if (test.asFile) {
                                         WriteBytes(expansion, "not a folder");
                                     } else {
                                         std::filesystem::create_directory(expansion);
                                     }
                                     user::Click(d, IDC_QUICK_SERVER);
                                 }),
                  IDOK);
        EXPECT_EQ(headless::TheMachine().processStarts.size(), 2u);
        // The launch went ahead, as the written modsset.txt mentions mp2.
        EXPECT_NE(Files()["modsset.txt"].find("mp2"), std::string::npos);
    }
}

TEST_F(LaunchTest, AMissingGameStopsTheLaunchBeforeAnythingElse) {
    // Without an expansion too: the game is looked for first, and only its message shows.
    std::filesystem::remove(game.GameFolder() / "ghostrecon.exe");
    // With both missing, only one box may show, proving the game is checked before the expansions.
    std::filesystem::remove_all(game.ModsFolder() / "MP1");
    const auto before = Files();
    EXPECT_EQ(user::RunModal(
                  dlg,
                  [&](CDialog& d) {
                      user::Click(d, IDC_START);
                      EXPECT_FALSE(headless::Window(d).ended);
                      EXPECT_EQ(Files(), before);
                      EXPECT_TRUE(headless::TheMachine().processStarts.empty());
                      // No pause either: the launcher pauses only after it has started the game.
                      EXPECT_FALSE(Paused());
                      ASSERT_EQ(headless::TheMachine().messageBoxes.size(), 1u);
                      const auto& box = headless::TheMachine().messageBoxes[0];
                      EXPECT_EQ(box.text,
                                "Ghost Recon was not found. Velkan looked for the game here:\n" +
                                    Game() +
                                    "ghostrecon.exe\n\nPlease install Ghost Recon, or put "
                                    "this launcher into the game folder and start it there.");
                      EXPECT_EQ(box.caption, "Velkan");
                      EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONSTOP));
                      EXPECT_EQ(box.owner, d.GetSafeHwnd());

                      // An empty file counts as the game, so only its presence is checked.
                      WriteBytes(game.GameFolder() / "ghostrecon.exe", "");
                      std::filesystem::create_directory(game.ModsFolder() / "MP1");
                      user::Click(d, IDC_START);
                  }),
              IDOK);
    EXPECT_EQ(headless::TheMachine().processStarts.size(), 2u);
    // The second Start shows no further box.
    EXPECT_EQ(headless::TheMachine().messageBoxes.size(), 1u);
}

TEST_F(LaunchTest, AGameThatFailsToStartIsReportedAndTheWindowStaysOpen) {
    const struct {
        const char* name;
        int button;
        DWORD error;
        const char* systemText; // as the system gives it
        std::string reason;     // as the player reads it
    } cases[] = {
        {"start of a file that is no program", IDC_START, 193,
         "%1 is not a valid Win32 application.\r\n",
         Game() + "ghostrecon.exe is not a valid Win32 application."},
        {"quick server refused", IDC_QUICK_SERVER, 5, "Access is denied.\r\n", "Access is denied."},
        {"quick join, game gone in between", IDC_QUICK_JOIN, 2,
         "The system cannot find the file specified.\r\n",
         "The system cannot find the file specified."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        headless::Reset();
        game.Register();
        game.WriteModOptions(kModOptions);
        headless::TheMachine().systemMessages[test.error] = test.systemText;
        // The second start, the game, fails with this case's error code.
        headless::TheMachine().startFailure = headless::Machine::StartFailure{
            2, test.error}; // the batch file starts, the game does not
        EXPECT_EQ(user::RunModal(dlg,
                                 [&](CDialog& d) {
                                     user::Click(d, test.button);
                                     EXPECT_FALSE(headless::Window(d).ended);
                                     EXPECT_FALSE(Paused());
                                     ASSERT_EQ(headless::TheMachine().messageBoxes.size(), 1u);
                                     const auto& box = headless::TheMachine().messageBoxes[0];
                                     EXPECT_EQ(box.text, "Ghost Recon could not be started:\n" +
                                                             Game() + "ghostrecon.exe\n\n" +
                                                             test.reason);
                                     EXPECT_EQ(box.caption, "Velkan");
                                     EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONSTOP));
                                     EXPECT_EQ(box.owner, d.GetSafeHwnd());
                                     // The window stays open after the failure, so Escape closes
                                     // it, and the run returns IDCANCEL.
                                     user::PressEscape(d);
                                 }),
                  IDCANCEL);
        // What was written before the start stays written.
        EXPECT_EQ(Files()["modsset.txt"], Fixture("modsset.txt"));
        EXPECT_NE(Files()["vk_options.xml"].find("<FirstRun>FALSE</FirstRun>"), std::string::npos);
        // The failed game start does not appear among the starts; only the batch file does.
        ASSERT_EQ(headless::TheMachine().processStarts.size(), 1u);
        EXPECT_EQ(headless::TheMachine().processStarts[0].commandLine, BatchCommandLine());
    }
}

TEST_F(LaunchTest, ABatchFileThatFailsToStartDoesNotStopTheGame) {
    // The first start, the batch file, fails with error 2.
    headless::TheMachine().startFailure = headless::Machine::StartFailure{1, 2};
    EXPECT_EQ(user::RunModal(dlg, [](CDialog& d) { user::Click(d, IDC_START); }), IDOK);
    const std::vector<std::string> expected = {
        "failed start: " + BatchCommandLine(),
        "start: \"" + Game() + "ghostrecon.exe\"",
        "sleep: 3000",
    };
    const auto& events = headless::TheMachine().events;
    ASSERT_GE(events.size(), expected.size());
    // Only the tail is compared: the replacements before it are checked elsewhere.
    EXPECT_EQ(std::vector<std::string>(events.end() - expected.size(), events.end()), expected);
    // A batch file that does not start raises no box, and the game starts after it.
    EXPECT_TRUE(headless::TheMachine().messageBoxes.empty());
}

TEST_F(LaunchTest, AReadOnlyOptionsFileStaysAsItWasAndTheGameStillStarts) {
    const auto options = game.GameFolder() / "options.xml";
    // Read-only for everyone, so replacing the file must fail.
    chmod(options.c_str(), 0444);
    // Taken before the launch, so no side file may remain beside the unchanged file.
    const std::set<std::string> listed = Listing(game);
    user::RunModal(dlg, [](CDialog& d) { user::Click(d, IDC_START); });
    EXPECT_EQ(ReadBytes(options), kGameOptions);
    EXPECT_EQ(headless::TheMachine().processStarts.size(), 2u);
    EXPECT_NE(Files()["vk_options.xml"].find("<FirstRun>FALSE</FirstRun>"), std::string::npos);
    // Nothing left beside the file that stayed, nor anywhere else under the game folder.
    EXPECT_EQ(Listing(game), ListingAfterALaunch(listed));
}

TEST_F(LaunchTest, AGameOptionsFileThatDidNotLoadIsLeftAlone) {
    // Unclosed XML, so the game options do not load.
    const std::string broken = "<OptionsFile><BloodOn>TRUE</Blood";
    game.WriteGameOptions(broken);
    game.WriteModOptions(kModOptionsIntroOn);
    user::RunModal(dlg, [](CDialog& d) {
        user::Click(d, IDC_WINDOW_MODE);
        user::Click(d, IDC_START);
    });
    // The file that did not load is left byte for byte, while the window mode click still reaches
    // the mod options.
    EXPECT_EQ(ReadBytes(game.GameFolder() / "options.xml"), broken);
    EXPECT_NE(Files()["vk_options.xml"].find("<WindowMode>TRUE</WindowMode>"), std::string::npos);
    EXPECT_EQ(headless::TheMachine().processStarts.size(), 2u);
}

TEST_F(LaunchTest, AMissingModFolderIsSkippedSilently) {
    std::filesystem::remove_all(game.ModFolder());
    user::RunModal(dlg, [](CDialog& d) { user::Click(d, IDC_START); });
    // The launch does not create the missing mod folder.
    EXPECT_FALSE(std::filesystem::exists(game.ModFolder()));
    EXPECT_EQ(headless::TheMachine().processStarts.size(), 2u);
    // Only the missing mod options file's box at start-up: the launch itself says nothing.
    ASSERT_EQ(headless::TheMachine().messageBoxes.size(), 1u);
    EXPECT_EQ(headless::TheMachine().messageBoxes[0].text, "Document FAILED to load!");
}

TEST_F(LaunchTest, TheCheckBoxesReachBothOptionsFiles) {
    // The written options must match this fixture exactly, so only the three check boxes change
    // it.
    game.WriteGameOptions(Fixture("options-read.xml"));
    game.WriteModOptions(kModOptionsIntroOn);
    user::RunModal(dlg, [](CDialog& d) {
        user::Click(d, IDC_DISPLAY_INTRO); // on from the mod's settings: now off
        user::Click(d, IDC_WINDOW_MODE);
        user::Click(d, IDC_SHOW_FRAME_RATE);
        user::Click(d, IDC_START);
    });
    EXPECT_EQ(Files()["options.xml"], Fixture("options-written.xml"));
    // Intro off, and the last two fields on after the window mode and frame rate clicks.
    EXPECT_EQ(Files()["vk_options.xml"], WrittenModOptions("FALSE", "FALSE", "TRUE", "TRUE"));
}

// A game folder may hold any character that a folder's name can. Both options files are read
// from it as its name stands, not from the folder that an address of that name would lead to,
// and the interpreter's command line holds no percent sign that could take in a variable of
// the environment; the game starts as ever, by its whole path and in its folder as named.
TEST(LaunchFromAnyFolder, BothOptionsFilesAreReadAndTheBatchFileRuns) {
    const struct {
        const char* folder;
        const char* decoy; // the folder that the name, taken for an address, leads to
        // Whether the folder's name holds a percent sign, which decides how the batch file is
        // named and where it runs.
        bool percent;
    } cases[] = {
        {"Ghost%20Recon%20Gold", "Ghost Recon Gold", true},
        {"Ghost Recon 100%", nullptr, true},
        {"%PATH% %WINDIR% %41%", "%PATH% %WINDIR% A%", true},
        {"Ghost Recon #2 (x86) ^1 & Co!", nullptr, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.folder);
        const GameInstallation game(test.folder);
        // Set so that any expansion of %PATH% or %WINDIR% in a name would change a command line
        // visibly.
        headless::TheMachine().environment["PATH"] = "C:\\WINDOWS\\system32;C:\\WINDOWS";
        headless::TheMachine().environment["WINDIR"] = "C:\\WINDOWS";
        const std::string gameFolder = game.RegisteredPath() + "\\";
        // The short form used as the batch file's working folder when the name holds a percent
        // sign.
        headless::TheMachine().shortPaths[gameFolder] = "C:\\GHOS~YL1\\";
        game.WriteGameOptions("<OptionsFile><Gameplay><BloodOn>FALSE</BloodOn></Gameplay>"
                              "</OptionsFile>");
        game.WriteModOptions(ModOptionsLine("FALSE", "FALSE", "TRUE", "TRUE"));
        // The decoy holds other options, the intro on and the last two off, so reading from it
        // would fail the checks on the boxes below.
        if (test.decoy != nullptr) {
            const auto decoy = game.GameFolder().parent_path() / test.decoy;
            LayOutGame(decoy);
            WriteBytes(decoy / "options.xml", kGameOptions);
            WriteBytes(decoy / "Mods" / "Velkan" / "vk_options.xml", kModOptionsIntroOn);
        }

        CLauncherDlg dlg;
        EXPECT_EQ(user::RunModal(dlg,
                                 [](CDialog& d) {
                                     // The boxes show the real folder's mod options: intro off,
                                     // window mode and frame rate on.
                                     EXPECT_EQ(user::Control(d, IDC_DISPLAY_INTRO).check, 0);
                                     EXPECT_EQ(user::Control(d, IDC_WINDOW_MODE).check, 1);
                                     EXPECT_EQ(user::Control(d, IDC_SHOW_FRAME_RATE).check, 1);
                                     user::Click(d, IDC_START);
                                 }),
                  IDOK);
        EXPECT_TRUE(headless::TheMachine().messageBoxes.empty());
        EXPECT_NE(ReadBytes(game.GameFolder() / "options.xml").find("<BloodOn>FALSE</BloodOn>"),
                  std::string::npos);
        EXPECT_EQ(ReadBytes(game.ModFolder() / "vk_options.xml"),
                  WrittenModOptions("FALSE", "FALSE", "TRUE", "TRUE"));

        // With a percent sign, the batch file is named relative to the short working folder, so
        // its command line holds no percent sign; otherwise its whole path is used.
        const std::string batchFile =
            test.percent ? "Mods\\Velkan\\mp32wav.bat" : gameFolder + "Mods\\Velkan\\mp32wav.bat";
        const auto& starts = headless::TheMachine().processStarts;
        ASSERT_EQ(starts.size(), 2u);
        EXPECT_EQ(starts[0].commandLine,
                  "\"C:\\WINDOWS\\system32\\cmd.exe\" /d /s /c \"\"" + batchFile + "\"\"");
        EXPECT_EQ(starts[0].workingFolder, test.percent ? "C:\\GHOS~YL1\\" : gameFolder);
        // The game always starts by its whole path as named and in that folder, percent sign or
        // not.
        EXPECT_EQ(starts[1].commandLine, "\"" + gameFolder + "ghostrecon.exe\"");
        EXPECT_EQ(starts[1].workingFolder, gameFolder);
    }
}

} // namespace
