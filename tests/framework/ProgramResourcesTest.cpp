#include "framework/WinApp.h"
#include "framework/headless/Headless.h"
#include "framework/headless/sim/CompiledResources.h"
#include "resource.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

namespace {

// The dialog window as its template describes it: caption, styles and size in dialog units (its
// place is 0, 0: a dialog opens centred).
struct ExpectedWindow {
    const char* caption;
    DWORD style;
    DWORD exStyle;
    int cx, cy;
};

struct ExpectedControl {
    int id;
    const char* className;
    const char* text;
    DWORD style;
    DWORD exStyle;
    int x, y, cx, cy;
};

// Compares the header of a template, then opens its dialog and compares what the user finds in
// it.
void ExpectDialog(UINT templateId, const ExpectedWindow& expectedWindow,
                  const std::vector<ExpectedControl>& expected) {
    const headless::detail::DialogTemplate& header =
        headless::detail::ProgramResources().dialogs.at(templateId);
    EXPECT_EQ(header.style, expectedWindow.style);
    EXPECT_EQ(header.exStyle, expectedWindow.exStyle);
    EXPECT_EQ(header.rect.left, 0);
    EXPECT_EQ(header.rect.top, 0);
    EXPECT_EQ(header.rect.Width(), expectedWindow.cx);
    EXPECT_EQ(header.rect.Height(), expectedWindow.cy);
    headless::Reset();
    CDialog dialog(templateId);
    user::RunModal(dialog, [&](CDialog& d) {
        const HWND__& window = headless::Window(d);
        EXPECT_EQ(window.text, expectedWindow.caption);
        ASSERT_EQ(window.children.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("control " + std::to_string(i + 1));
            const HWND__& control = *window.children[i];
            EXPECT_EQ(control.id, expected[i].id);
            EXPECT_EQ(control.className, expected[i].className);
            EXPECT_EQ(control.text, expected[i].text);
            EXPECT_EQ(control.style, expected[i].style);
            EXPECT_EQ(control.exStyle, expected[i].exStyle);
            EXPECT_TRUE(control.IsUsable());
            EXPECT_EQ(control.check, 0);
            EXPECT_EQ(control.rect.left, expected[i].x);
            EXPECT_EQ(control.rect.top, expected[i].y);
            EXPECT_EQ(control.rect.Width(), expected[i].cx);
            EXPECT_EQ(control.rect.Height(), expected[i].cy);
        }
    });
}

TEST(ProgramResources, TheLauncherTemplateHasItsTenControlsInOrder) {
    // A visible pop-up window with caption, system menu and the template's font (0x90C80040),
    // with a taskbar button of its own (0x00040000). Every control is a visible child window
    // (0x50000000) besides the styles it names.
    ExpectDialog(IDD_LAUNCHER_DIALOG, {"Velkan Launcher", 0x90C80040, 0x00040000, 268, 186},
                 {
                     {1011, "Button", "Start", 0x50018F01, 0x20, 109, 136, 50, 14},
                     {-1, "Static", "", 0x5000020E, 0, 0, 0, 268, 185},
                     {1004, "Button", "Display Intro Movie", 0x50011003, 0x20, 10, 112, 76, 15},
                     {1005, "Button", "Run in Window Mode", 0x50011003, 0x20, 92, 112, 85, 15},
                     {1006, "Button", "Show Frame Rate", 0x50011003, 0x20, 185, 112, 73, 15},
                     {1007, "Button", "Quick Join", 0x50018000, 0, 23, 162, 50, 14},
                     {1008, "Button", "Quick Server", 0x50018000, 0, 192, 162, 50, 14},
                     {1010, "Edit", "", 0x50810000, 0, 79, 163, 85, 12},
                     {-1, "Button", "", 0x50008007, 0, 10, 152, 167, 29},
                     {-1, "Button", "", 0x50008007, 0, 177, 152, 81, 29},
                 });
}

TEST(ProgramResources, TheAboutTemplateTakesItsTextFromTheVersionHeader) {
    // A pop-up window with caption, system menu, modal frame and the template's font, hidden
    // until shown.
    ExpectDialog(IDD_ABOUTBOX, {"About Velkan Launcher", 0x80C800C0, 0, 256, 54},
                 {
                     {-1, "Static", "", 0x50000003, 0, 11, 17, 21, 20},
                     {-1, "Static", "Velkan Launcher Version 1.0", 0x50020080, 0, 40, 10, 119, 8},
                     {IDOK, "Button", "OK", 0x50030001, 0, 199, 7, 50, 14},
                 });
}

TEST(ProgramResources, ATemplateTheProgramLacksCannotBeOpened) {
    headless::Reset();
    bool userSawIt = false;
    user::QueueUser([&](CDialog&) { userSawIt = true; });
    CDialog dialog(999);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(userSawIt);
}

TEST(ProgramResources, StringsComeFromTheStringTable) {
    CString text("left over");
    EXPECT_TRUE(text.LoadString(IDS_ABOUTBOX));
    EXPECT_EQ(text, "&About Velkan Launcher...");
    EXPECT_FALSE(text.LoadString(102));
    EXPECT_EQ(text, "");
}

TEST(ProgramResources, OnlyIconResourcesGiveIcons) {
    const CWinApp* app = AfxGetApp();
    ASSERT_NE(app, nullptr);
    const HICON icon = app->LoadIcon(IDR_MAINFRAME);
    EXPECT_NE(icon, nullptr);
    EXPECT_EQ(app->LoadIcon(IDR_MAINFRAME), icon);
    EXPECT_EQ(app->LoadIcon(IDB_BACKGROUND), nullptr);
    EXPECT_EQ(app->LoadIcon(IDD_ABOUTBOX), nullptr);
}

TEST(ProgramResources, BothDialogsLetTheSystemPickTheFontsScript) {
    // DEFAULT_CHARSET: the system's own locale decides the script of "MS Sans Serif".
    const auto& dialogs = headless::detail::ProgramResources().dialogs;
    for (UINT id : {IDD_LAUNCHER_DIALOG, IDD_ABOUTBOX}) {
        SCOPED_TRACE("dialog " + std::to_string(id));
        EXPECT_EQ(dialogs.at(id).fontCharset, 1);
    }
}

} // namespace
