#include "framework/headless/Headless.h"
#include "launcher/Velkan LauncherDlg.h"
#include "resource.h"
#include "tests/support/GameInstallation.h"

#include <gtest/gtest.h>

namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.WriteGameOptions("<OptionsFile><BloodOn>TRUE</BloodOn></OptionsFile>");
        game.WriteModOptions("<VKOptionsFile><FirstRun>FALSE</FirstRun><DoIntro>TRUE</DoIntro>"
                             "<WindowMode>FALSE</WindowMode><ShowFPSRate>FALSE</ShowFPSRate>"
                             "</VKOptionsFile>");
    }

    GameInstallation game;
    CLauncherDlg dlg;
};

TEST_F(WindowTest, EnteringTheAddressBoxEmptiesItAndResetsTheCheckBoxes) {
    headless::RunModal(dlg, [](CDialog& d) {
        headless::Click(d, IDC_WINDOW_MODE);
        headless::Click(d, IDC_DISPLAY_INTRO);
        EXPECT_EQ(headless::Control(d, IDC_WINDOW_MODE).check, 1);

        headless::Focus(d, IDC_JOIN_ADDRESS);
        EXPECT_EQ(headless::Control(d, IDC_JOIN_ADDRESS).text, "");
        EXPECT_EQ(headless::Control(d, IDC_WINDOW_MODE).check, 0);
        EXPECT_EQ(headless::Control(d, IDC_DISPLAY_INTRO).check, 1);

        headless::Type(d, "10.0.0.7");
        headless::Focus(d, IDC_QUICK_SERVER); // on to another control...
        headless::Focus(d, IDC_JOIN_ADDRESS); // ...and back: the typed address goes too
        EXPECT_EQ(headless::Control(d, IDC_JOIN_ADDRESS).text, "");
    });
}

TEST_F(WindowTest, TheDataExchangeBindsEachChoiceAndTheAddressToItsControl) {
    const struct {
        BOOL CLauncherDlg::*member;
        int id;
    } bindings[] = {{&CLauncherDlg::m_bDisplayIntro, IDC_DISPLAY_INTRO},
                    {&CLauncherDlg::m_bWindowMode, IDC_WINDOW_MODE},
                    {&CLauncherDlg::m_bShowFrameRate, IDC_SHOW_FRAME_RATE}};
    headless::RunModal(dlg, [&](CDialog& d) {
        for (const auto& binding : bindings) {
            SCOPED_TRACE(binding.id);
            for (const auto& other : bindings) {
                dlg.*other.member = &other == &binding ? TRUE : FALSE;
            }
            dlg.UpdateData(FALSE);
            for (const auto& other : bindings) {
                EXPECT_EQ(headless::Control(d, other.id).check, &other == &binding ? 1 : 0);
            }
            headless::Click(d, binding.id);
            dlg.UpdateData(TRUE);
            EXPECT_EQ(dlg.*binding.member, FALSE);
        }
        headless::Focus(d, IDC_JOIN_ADDRESS);
        headless::Type(d, " spaced  ");
        dlg.UpdateData(TRUE);
        EXPECT_EQ(dlg.m_strJoinAddress, " spaced  ");
    });
}

TEST_F(WindowTest, SystemCommandsOfTheAboutItemOpenTheAboutBox) {
    const struct {
        UINT command;
        bool about;
    } cases[] = {{0x10, true}, {0x1F, true}, {0x20, false}, {0xF120, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.command);
        bool aboutShown = false;
        headless::RunModal(dlg, [&](CDialog& d) {
            if (test.about) {
                headless::QueueUser([&](CDialog& about) {
                    aboutShown = true;
                    EXPECT_EQ(headless::Caption(about), "About Velkan Launcher");
                    EXPECT_EQ(headless::OpenDialogs().size(), 2u);
                    headless::Click(about, IDOK);
                });
            }
            headless::SysCommand(d, test.command);
            EXPECT_FALSE(headless::IsEnded(d));
        });
        EXPECT_EQ(aboutShown, test.about);
    }
}

TEST_F(WindowTest, EveryWayOfClosingCancelsAndWritesNothing) {
    const auto optionsBefore = ReadBytes(game.GameFolder() / "options.xml");
    const std::function<void(CDialog&)> closings[] = {
        [](CDialog& d) { headless::PressEscape(d); },
        [](CDialog& d) { headless::SysCommand(d, 0xF060); },
    };
    for (const auto& close : closings) {
        EXPECT_EQ(headless::RunModal(dlg, close), IDCANCEL);
    }
    EXPECT_EQ(ReadBytes(game.GameFolder() / "options.xml"), optionsBefore);
    EXPECT_FALSE(std::filesystem::exists(game.GameFolder() / "modsset.txt"));
    EXPECT_TRUE(headless::ProcessStarts().empty());
}

TEST_F(WindowTest, MinimisedTheIconIsDrawnCentred) {
    const struct {
        int width, height;
        int x, y;
    } cases[] = {{36, 36, 2, 2}, {0, 0, -15, -15}, {33, 100, 1, 34}, {32, 31, 0, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.width) + "x" + std::to_string(test.height));
        headless::Reset();
        game.Register();
        headless::RunModal(dlg, [&](CDialog& d) {
            headless::SetIconic(d, true);
            headless::SetClientSize(d, test.width, test.height);
            headless::Paint(d);
            const auto draws = headless::IconDraws();
            ASSERT_EQ(draws.size(), 1u);
            EXPECT_EQ(draws[0].x, test.x);
            EXPECT_EQ(draws[0].y, test.y);
            EXPECT_EQ(draws[0].icon, dlg.m_hIcon);
        });
    }
}

TEST_F(WindowTest, NotMinimisedNothingIsDrawnAndTheDragIconIsTheWindowsIcon) {
    headless::RunModal(dlg, [this](CDialog& d) {
        headless::Paint(d);
        EXPECT_TRUE(headless::IconDraws().empty());
        EXPECT_EQ(reinterpret_cast<HICON>(dlg.SendMessage(WM_QUERYDRAGICON)), dlg.m_hIcon);
        EXPECT_NE(dlg.m_hIcon, nullptr);
    });
}

} // namespace
