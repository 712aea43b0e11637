/*
 * Exercises the open launcher window through simulated user input: focus and typing in the address
 * box, data exchange between controls and members, the About system command, the ways of closing,
 * and painting while minimised. The fixture writes the game options and a mod options line before
 * each test. Every test runs the fixture's dialog modally with user::RunModal and acts inside the
 * callback while the window is up.
 */
#include "framework/headless/Headless.h"
#include "launcher/Velkan LauncherDlg.h"
#include "resource.h"
#include "tests/support/GameInstallation.h"
#include "tests/support/Texts.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.WriteGameOptions("<OptionsFile><BloodOn>TRUE</BloodOn></OptionsFile>");
        game.WriteModOptions(ModOptionsLine("FALSE", "TRUE", "FALSE", "FALSE"));
    }

    GameInstallation game;
    CLauncherDlg dlg;
};

// Entering the address box clears its text and leaves window mode off and intro on, whatever
// clicks came before. Leaving and entering again repeats this, so a typed address does not
// survive.
TEST_F(WindowTest, EnteringTheAddressBoxEmptiesItAndResetsTheCheckBoxes) {
    user::RunModal(dlg, [](CDialog& d) {
        user::Click(d, IDC_WINDOW_MODE);
        user::Click(d, IDC_DISPLAY_INTRO);
        EXPECT_EQ(user::Control(d, IDC_WINDOW_MODE).check, 1);

        user::Focus(d, IDC_JOIN_ADDRESS);
        EXPECT_EQ(user::Control(d, IDC_JOIN_ADDRESS).text, "");
        EXPECT_EQ(user::Control(d, IDC_WINDOW_MODE).check, 0);
        EXPECT_EQ(user::Control(d, IDC_DISPLAY_INTRO).check, 1);

        user::Type(d, "10.0.0.7");
        user::Focus(d, IDC_QUICK_SERVER); // on to another control...
        user::Focus(d, IDC_JOIN_ADDRESS); // ...and back: the typed address goes too
        EXPECT_EQ(user::Control(d, IDC_JOIN_ADDRESS).text, "");
    });
}

// For each binding exactly one member is set, pushed to the controls and checked to be the only
// ticked box. Clicking that box and pulling the data back must clear that same member, so two
// bindings swapped between controls would fail.
TEST_F(WindowTest, TheDataExchangeBindsEachChoiceAndTheAddressToItsControl) {
    const struct {
        BOOL CLauncherDlg::*member;
        int id;
    } bindings[] = {{&CLauncherDlg::m_bDisplayIntro, IDC_DISPLAY_INTRO},
                    {&CLauncherDlg::m_bWindowMode, IDC_WINDOW_MODE},
                    {&CLauncherDlg::m_bShowFrameRate, IDC_SHOW_FRAME_RATE}};
    user::RunModal(dlg, [&](CDialog& d) {
        for (const auto& binding : bindings) {
            SCOPED_TRACE(binding.id);
            for (const auto& other : bindings) {
                dlg.*other.member = &other == &binding ? TRUE : FALSE;
            }
            dlg.UpdateData(FALSE);
            for (const auto& other : bindings) {
                EXPECT_EQ(user::Control(d, other.id).check, &other == &binding ? 1 : 0);
            }
            user::Click(d, binding.id);
            dlg.UpdateData(TRUE);
            EXPECT_EQ(dlg.*binding.member, FALSE);
        }
        user::Focus(d, IDC_JOIN_ADDRESS);
        user::Type(d, " spaced  ");
        dlg.UpdateData(TRUE);
        // The address comes back exactly as typed, blanks included, with no trimming.
        EXPECT_EQ(dlg.m_strJoinAddress, " spaced  ");
    });
}

// 0x10 and 0x1F open the About box while 0x20 and 0xF120 do not, so commands that differ from 0x10
// only in the low four bits count as the About item.
TEST_F(WindowTest, SystemCommandsOfTheAboutItemOpenTheAboutBox) {
    const struct {
        UINT command;
        bool about;
    } cases[] = {{0x10, true}, {0x1F, true}, {0x20, false}, {0xF120, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.command);
        bool aboutShown = false;
        user::RunModal(dlg, [&](CDialog& d) {
            if (test.about) {
                user::QueueUser([&](CDialog& about) {
                    aboutShown = true;
                    EXPECT_EQ(headless::Window(about).text, "About Velkan Launcher");
                    // The About box runs as a second dialog on top of the launcher, which stays
                    // open.
                    EXPECT_EQ(headless::OpenDialogs().size(), 2u);
                    user::Click(about, IDOK);
                });
            }
            user::SysCommand(d, test.command);
            // Handling the command leaves the launcher running.
            EXPECT_FALSE(headless::Window(d).ended);
        });
        EXPECT_EQ(aboutShown, test.about);
    }
}

// Both closings return IDCANCEL on the same dialog object. Afterwards options.xml keeps its
// earlier bytes, no modsset.txt exists and no process has started.
TEST_F(WindowTest, EveryWayOfClosingCancelsAndWritesNothing) {
    const auto optionsBefore = ReadBytes(game.GameFolder() / "options.xml");
    const std::function<void(CDialog&)> closings[] = {
        [](CDialog& d) { user::PressEscape(d); },
        [](CDialog& d) { user::SysCommand(d, 0xF060); },
    };
    for (const auto& close : closings) {
        EXPECT_EQ(user::RunModal(dlg, close), IDCANCEL);
    }
    EXPECT_EQ(ReadBytes(game.GameFolder() / "options.xml"), optionsBefore);
    EXPECT_FALSE(std::filesystem::exists(game.GameFolder() / "modsset.txt"));
    EXPECT_TRUE(headless::TheMachine().processStarts.empty());
}

// The expected points equal (client size - 32 + 1) / 2 with division toward zero: 36 gives 5 / 2 =
// 2, 100 gives 69 / 2 = 34, and 0 gives -31 / 2 = -15.
TEST_F(WindowTest, MinimisedTheIconIsDrawnCentred) {
    const struct {
        int width, height;
        int x, y;
    } cases[] = {{36, 36, 2, 2}, {0, 0, -15, -15}, {33, 100, 1, 34}, {32, 31, 0, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.width) + "x" + std::to_string(test.height));
        headless::Reset();
        // Reset empties the registry as well, so the installation is registered again before the
        // dialog opens.
        game.Register();
        user::RunModal(dlg, [&](CDialog& d) {
            headless::Window(d).iconic = true;
            headless::Window(d).clientWidth = test.width;
            headless::Window(d).clientHeight = test.height;
            d.SendMessage(WM_PAINT);
            const auto draws = headless::TheMachine().iconDraws;
            ASSERT_EQ(draws.size(), 1u);
            EXPECT_EQ(draws[0].x, test.x);
            EXPECT_EQ(draws[0].y, test.y);
            EXPECT_EQ(draws[0].icon, dlg.m_hIcon);
        });
    }
}

TEST_F(WindowTest, NotMinimisedNothingIsDrawnAndTheDragIconIsTheWindowsIcon) {
    user::RunModal(dlg, [this](CDialog& d) {
        d.SendMessage(WM_PAINT);
        EXPECT_TRUE(headless::TheMachine().iconDraws.empty());
        // The drag icon query answers with the same handle that minimised painting draws.
        EXPECT_EQ(reinterpret_cast<HICON>(dlg.SendMessage(WM_QUERYDRAGICON)), dlg.m_hIcon);
        EXPECT_NE(dlg.m_hIcon, nullptr);
    });
}

} // namespace
