/*
 * Drives the launcher dialog's start-up on the headless machine. It covers how ReadGamePaths turns
 * the registered Path value into the game, Mods and mod folders, and which options file decides
 * the check boxes. It also checks what the window looks like when it opens, how load failures and
 * a missing document object are reported, and how the application runs the dialog once. Each case
 * starts from headless::Reset or a new GameInstallation, then calls a dialog method directly or
 * opens the dialog with user::RunModal, whose callback acts while the window is up. Afterwards the
 * dialog's members and the machine's records of message boxes, events and process starts are
 * checked.
 */
#include "framework/headless/Headless.h"
#include "launcher/Velkan Launcher.h"
#include "launcher/Velkan LauncherDlg.h"
#include "resource.h"
#include "tests/support/GameInstallation.h"
#include "tests/support/Texts.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

namespace {

// The expected paths pin the rules: a backslash is always appended, even after one already there,
// and a value that cannot be read leaves an empty path, so the result is the drive root "\\". The
// limit is 255 stored bytes: 254 characters plus their end make 255 and fit, 255 plus the end make
// 256 and fail, and 255 without an end still fit.
TEST(ReadGamePaths, DerivesTheThreeFoldersFromTheRegisteredPath) {
    const struct {
        const char* name;
        std::string bytes;
        DWORD type;
        std::string gamePath;
    } cases[] = {
        {"a plain path", std::string("C:\\Games\\Ghost Recon\0", 21), 1,
         "C:\\Games\\Ghost Recon\\"},
        {"a trailing backslash is doubled", std::string("C:\\GR\\\0", 7), 1, "C:\\GR\\\\"},
        {"an empty value", std::string("\0", 1), 1, "\\"},
        {"254 characters are used whole", std::string(254, 'a') + '\0', 1,
         std::string(254, 'a') + "\\"},
        {"255 characters and the end do not fit", std::string(255, 'a') + '\0', 1, "\\"},
        {"300 characters do not fit", std::string(300, 'a') + '\0', 1, "\\"},
        {"255 characters stored without an end still fit", std::string(255, 'a'), 1,
         std::string(255, 'a') + "\\"},
        {"a value of another type is taken as bytes", std::string("\x01\0\0\0", 4), 4, "\x01\\"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        headless::Reset();
        // The value is stored with its declared type; the last case stores four bytes of type 4,
        // and only the characters before the first zero byte, here one, reach the path.
        headless::TheMachine().registry[kAppPathsKey]["Path"] = {test.bytes, test.type};
        CLauncherDlg dlg;
        dlg.ReadGamePaths();
        // The Mods and mod folders are the game path with text appended, so a wrong game path
        // shows up in all three members.
        EXPECT_EQ(dlg.m_strGamePath, CString(test.gamePath));
        EXPECT_EQ(dlg.m_strModsPath, CString(test.gamePath + "Mods\\"));
        EXPECT_EQ(dlg.m_strModPath, CString(test.gamePath + "Mods\\Velkan\\"));
    }
}

// With no Path value the result matches an empty value: the root and the folders below it.
TEST(ReadGamePaths, NothingRegisteredNamesTheRootOfTheDrive) {
    headless::Reset();
    CLauncherDlg dlg;
    dlg.ReadGamePaths();
    EXPECT_EQ(dlg.m_strGamePath, "\\");
    EXPECT_EQ(dlg.m_strModsPath, "\\Mods\\");
    EXPECT_EQ(dlg.m_strModPath, "\\Mods\\Velkan\\");

    // A value under another name is ignored, so the path stays at the root.
    headless::SetRegistryString(kAppPathsKey, "Other", "C:\\GR");
    dlg.ReadGamePaths();
    EXPECT_EQ(dlg.m_strGamePath, "\\");
}

// The launcher's own folder is used only when nothing is registered under Path, or it is empty,
// and ghostrecon.exe lies beside the launcher. A Path value that exists but is too long to read
// still counts as registered, as the 300-character case shows, and yields the root rather than the
// own folder.
TEST(ReadGamePaths, OnlyWithoutARegisteredPathTheLaunchersOwnFolderHoldingTheGameServes) {
    TempFolder own;
    const std::string ownFolder = own.Path().string() + "\\";
    const struct {
        const char* name;
        const char* valueName; // null: no key at all
        std::string bytes;
        bool gameBesideLauncher;
        std::string gamePath; // "<own>" for the launcher's own folder
    } cases[] = {
        {"no key", nullptr, "", true, "<own>"},
        {"no Path value", "Other", std::string("C:\\GR\0", 6), true, "<own>"},
        {"an empty Path", "Path", std::string("\0", 1), true, "<own>"},
        {"a Path of no bytes", "Path", "", true, "<own>"},
        {"no key and no game beside the launcher", nullptr, "", false, "\\"},
        {"a registered path wins", "Path", std::string("C:\\GR\0", 6), true, "C:\\GR\\"},
        {"a registered path too long to read still wins", "Path", std::string(300, 'a') + '\0',
         true, "\\"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        headless::Reset();
        // Set after Reset so that in this case the launcher reports the temporary folder as its
        // own.
        headless::TheMachine().moduleFolder = ownFolder;
        if (test.valueName != nullptr) {
            headless::TheMachine().registry[kAppPathsKey][test.valueName] = {test.bytes, 1};
        }
        // The temporary folder is shared by every case, so the game file left by an earlier case
        // is removed before this case decides whether to create it.
        std::filesystem::remove(own.Path() / "ghostrecon.exe");
        if (test.gameBesideLauncher) {
            WriteBytes(own.Path() / "ghostrecon.exe", "");
        }
        CLauncherDlg dlg;
        dlg.ReadGamePaths();
        const std::string gamePath = test.gamePath == "<own>" ? ownFolder : test.gamePath;
        EXPECT_EQ(dlg.m_strGamePath, CString(gamePath));
        EXPECT_EQ(dlg.m_strModsPath, CString(gamePath + "Mods\\"));
        EXPECT_EQ(dlg.m_strModPath, CString(gamePath + "Mods\\Velkan\\"));
    }
}

// Only the mod options decide the boxes: in the first case they are hidden, otherwise they are
// shown with the stored choices, and with no mod settings they are shown and cleared. Case-changed
// or padded words all leave a box off.
TEST(StartUp, TheCheckBoxesFollowTheModsSettings) {
    const struct {
        const char* name;
        std::string modOptions;
        bool visible;
        int intro, windowMode, frameRate;
    } cases[] = {
        {"first run hides them", ModOptionsLine("TRUE", "TRUE", "FALSE", "TRUE"), false, 1, 0, 1},
        {"after the first run", ModOptionsLine("FALSE", "FALSE", "TRUE", "FALSE"), true, 0, 1, 0},
        {"only the exact upper-case word counts", ModOptionsLine("true", "True", "TRUE.", "T RUE"),
         true, 0, 0, 0},
        {"no mod settings at all", "<VKOptionsFile/>", true, 0, 0, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        GameInstallation game;
        // The game's own settings of the same meaning have no say over the check boxes.
        game.WriteGameOptions("<OptionsFile><Gameplay><ShowIntro>TRUE</ShowIntro></Gameplay>"
                              "<Graphics><FullScreen>FALSE</FullScreen><ShowFrameRate>TRUE"
                              "</ShowFrameRate></Graphics></OptionsFile>");
        game.WriteModOptions(test.modOptions);
        CLauncherDlg dlg;
        user::RunModal(dlg, [&](CDialog& d) {
            const int boxes[] = {IDC_DISPLAY_INTRO, IDC_WINDOW_MODE, IDC_SHOW_FRAME_RATE};
            for (const int id : boxes) {
                EXPECT_EQ(user::Control(d, id).IsVisible(), test.visible) << id;
            }
            EXPECT_EQ(user::Control(d, IDC_DISPLAY_INTRO).check, test.intro);
            EXPECT_EQ(user::Control(d, IDC_WINDOW_MODE).check, test.windowMode);
            EXPECT_EQ(user::Control(d, IDC_SHOW_FRAME_RATE).check, test.frameRate);
        });
        // Both files load, so no failure box appears.
        EXPECT_TRUE(headless::TheMachine().messageBoxes.empty());
    }
}

// Besides the controls, start-up appends a separator and an About item with command 0x10 as the
// last two system menu entries, and sets one icon handle as both the big and the small icon.
TEST(StartUp, TheWindowOpensReadyForThePlayer) {
    GameInstallation game;
    game.WriteGameOptions("<OptionsFile/>");
    game.WriteModOptions(ModOptionsLine("FALSE", "FALSE", "FALSE", "FALSE"));
    CLauncherDlg dlg;
    user::RunModal(dlg, [&](CDialog& d) {
        EXPECT_EQ(user::Control(d, IDC_JOIN_ADDRESS).text, "Enter IP Address to Join");
        EXPECT_EQ(user::FocusedId(d), IDC_START);
        EXPECT_EQ(headless::Window(d).text, "Velkan Launcher");
        const auto menu = headless::Window(d).systemMenu->items;
        ASSERT_GE(menu.size(), 2u);
        EXPECT_EQ(menu[menu.size() - 2].flags, static_cast<UINT>(MF_SEPARATOR));
        EXPECT_EQ(menu.back().flags, static_cast<UINT>(MF_STRING));
        EXPECT_EQ(menu.back().id, static_cast<UINT_PTR>(0x10));
        EXPECT_EQ(menu.back().text, "&About Velkan Launcher...");
        EXPECT_NE(headless::Window(d).bigIcon, nullptr);
        EXPECT_EQ(headless::Window(d).bigIcon, headless::Window(d).smallIcon);
    });
    // The quick-join and quick-server flags stay off when the player only opens the window.
    EXPECT_FALSE(dlg.m_bQuickJoin);
    EXPECT_FALSE(dlg.m_bQuickServer);
    // The game path is the registered folder with one backslash appended.
    EXPECT_EQ(dlg.m_strGamePath, CString(game.RegisteredPath() + "\\"));
}

// Each missing file gives its own identical box, so the expected count equals the number of
// missing files. The intro box is visible exactly when the mod options are missing, because the
// mod options written here hide it.
TEST(StartUp, MissingFilesAreReportedAndTheWindowStillOpens) {
    const struct {
        const char* name;
        bool gameOptions, modOptions;
        int boxes;
    } cases[] = {
        {"no mod options", true, false, 1},
        {"no game options", false, true, 1},
        {"neither file", false, false, 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        GameInstallation game;
        if (test.gameOptions) {
            game.WriteGameOptions("<OptionsFile><BloodOn>TRUE</BloodOn></OptionsFile>");
        }
        if (test.modOptions) {
            game.WriteModOptions(ModOptionsLine("TRUE", "TRUE", "TRUE", "TRUE"));
        }
        CLauncherDlg dlg;
        bool opened = false;
        user::RunModal(dlg, [&](CDialog& d) {
            opened = true;
            EXPECT_EQ(user::Control(d, IDC_DISPLAY_INTRO).IsVisible(), !test.modOptions);
        });
        EXPECT_TRUE(opened);
        ASSERT_EQ(headless::TheMachine().messageBoxes.size(), static_cast<size_t>(test.boxes));
        for (const auto& box : headless::TheMachine().messageBoxes) {
            EXPECT_EQ(box.text, "Document FAILED to load!");
            EXPECT_EQ(box.caption, "Velkan Launcher");
        }
        // m_bGameOptionsLoaded follows only the game options file, not the mod options.
        EXPECT_EQ(dlg.m_bGameOptionsLoaded, test.gameOptions ? TRUE : FALSE);
    }
}

// When creating the document object fails, the error box shows and the dialog ends by itself with
// IDOK before any queued user action can run.
TEST(StartUp, WithoutTheDocumentObjectTheWindowClosesByItself) {
    GameInstallation game;
    game.WriteGameOptions("<OptionsFile/>");
    headless::TheMachine().createInstanceFailure = static_cast<HRESULT>(0x80040201);
    CLauncherDlg dlg;
    bool userSawWindow = false;
    user::QueueUser([&](CDialog&) { userSawWindow = true; });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(userSawWindow);
    ASSERT_EQ(headless::TheMachine().messageBoxes.size(), 1u);
    EXPECT_EQ(headless::TheMachine().messageBoxes[0].text, "IDispatch error #1");
    EXPECT_EQ(headless::TheMachine().messageBoxes[0].caption, "Velkan Launcher");
    // Start-up still ran to its end.
    EXPECT_EQ(dlg.m_strGamePath, CString(game.RegisteredPath() + "\\"));
    EXPECT_EQ(dlg.m_strJoinAddress, "Enter IP Address to Join");
}

TEST(StartUp, TheApplicationRunsTheDialogOnceAndEnds) {
    GameInstallation game;
    game.WriteGameOptions("<OptionsFile/>");
    game.WriteModOptions(ModOptionsLine("FALSE", "FALSE", "FALSE", "FALSE"));
    user::QueueUser([](CDialog& d) {
        // While the dialog is up it is the application's main window; afterwards the pointer is
        // cleared.
        EXPECT_EQ(AfxGetApp()->m_pMainWnd, &d);
        user::PressEscape(d);
    });
    // InitInstance returns FALSE, so the application ends after its one dialog instead of entering
    // a message loop.
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    const auto& events = headless::TheMachine().events;
    EXPECT_NE(std::find(events.begin(), events.end(), "controlcontainer"), events.end());
    const auto coinit = std::find(events.begin(), events.end(), "coinit");
    const auto oleinit = std::find(events.begin(), events.end(), "oleinit");
    EXPECT_NE(coinit, events.end());
    EXPECT_NE(oleinit, events.end());
    // COM must be initialised before OLE, and pressing Escape starts no process.
    EXPECT_LT(coinit, oleinit);
    EXPECT_TRUE(headless::TheMachine().processStarts.empty());
}

} // namespace
