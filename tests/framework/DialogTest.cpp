/*
 * Drives a probe dialog on the launcher's template through scripted user actions in the headless
 * window system. The tests check that message-map entries reach their handlers, that data exchange
 * saves on OK but not on Cancel, and that Default hands system commands on. They also check how
 * focus, thrown exceptions, nested dialogs, window state and painting behave. CProbeDlg records
 * each handler call in calls and can be set to end or throw during initialisation, or to throw on
 * Start. After SetUp resets the machine, a test either queues a user script for the next DoModal
 * or runs one through RunModal, and the script runs only once a dialog is open.
 */
#include "framework/Dialog.h"
#include "framework/ComError.h"
#include "framework/WinApp.h"
#include "framework/headless/Headless.h"
#include "resource.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// 0xF060 and 0xF020 are the system command ids for close and minimize.
constexpr UINT kScClose = 0xF060;
constexpr UINT kScMinimize = 0xF020;
// OnSysCommand records this id but never passes it to Default, so it stands for a command that is
// handled without reaching the system.
constexpr UINT kKeptCommand = 0x10; // handled without the system's default

// A dialog on the launcher's template that notes what reaches its handlers.
class CProbeDlg : public CDialog {
public:
    CProbeDlg() : CDialog(IDD_LAUNCHER_DIALOG) {}

    // Runs the base initialisation first. After it, endDuringInit, raiseInInit and initResult let
    // a test end the dialog, throw, or take the focus decision from inside initialisation.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        if (endDuringInit) {
            EndDialog(IDOK);
        }
        if (raiseInInit) {
            raiseInInit();
        }
        // Returning FALSE tells the system that the dialog placed the focus itself, so no tab stop
        // receives it.
        return initResult;
    }

    std::vector<std::string> calls;
    // Bound to the IDC_WINDOW_MODE check box by DoDataExchange. On loading, a value outside 0 to 2
    // is shown and written back as 0.
    int m_nWindowMode = 0;
    CString m_strAddress;
    bool endDuringInit = false;
    BOOL initResult = TRUE;
    // Called, when set, at the end of OnInitDialog; raiseInStart is called from OnStart. Either
    // one lets a test throw from inside a handler.
    std::function<void()> raiseInInit;
    std::function<void()> raiseInStart;

protected:
    // Runs in both directions. Loading puts the members into the controls, and saving on OK reads
    // them back. Cancel never saves, so the members keep what they had.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Check(pDX, IDC_WINDOW_MODE, m_nWindowMode);
        DDX_Text(pDX, IDC_JOIN_ADDRESS, m_strAddress);
    }

    // Records each system command; every one but kKeptCommand goes on to Default, so a close
    // command still ends the dialog.
    void OnSysCommand(UINT nID, LPARAM) {
        calls.push_back("syscommand " + std::to_string(nID));
        if (nID != kKeptCommand) {
            Default();
        }
    }
    void OnStart() {
        calls.push_back("start");
        if (raiseInStart) {
            raiseInStart();
        }
    }
    void OnQuickJoin() { calls.push_back("quick join"); }
    void OnAddressFocus() { calls.push_back("address focus"); }

    DECLARE_MESSAGE_MAP()
};

// Only Start, Quick Join and the address box's focus have entries. A click on IDC_QUICK_SERVER or
// any other control reaches no handler here.
BEGIN_MESSAGE_MAP(CProbeDlg, CDialog)
ON_WM_SYSCOMMAND()
ON_BN_CLICKED(IDC_START, OnStart)
ON_BN_CLICKED(IDC_QUICK_JOIN, OnQuickJoin)
ON_EN_SETFOCUS(IDC_JOIN_ADDRESS, OnAddressFocus)
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test {
protected:
    // Reset before each test, because the tests below read the machine's recorded events, message
    // boxes and system texts.
    void SetUp() override { headless::Reset(); }

    CProbeDlg probe;
};

TEST_F(DialogTest, CommandsReachTheirHandlers) {
    EXPECT_EQ(user::RunModal(probe,
                             [](CDialog& d) {
                                 // A click with no map entry, as on IDC_QUICK_SERVER, still moves
                                 // the focus to the clicked control.
                                 user::Click(d, IDC_START);
                                 user::Click(d, IDC_QUICK_SERVER); // no handler: nothing happens
                                 EXPECT_EQ(user::FocusedId(d), IDC_QUICK_SERVER);
                                 user::Click(d, IDC_QUICK_JOIN);
                                 user::Click(d, IDC_JOIN_ADDRESS); // takes the focus, no click
                                 user::Focus(d, IDC_JOIN_ADDRESS); // has it already
                                 user::Click(d, -1); // the picture and the frames ignore it
                                 EXPECT_EQ(user::FocusedId(d), IDC_JOIN_ADDRESS);
                                 EXPECT_FALSE(headless::Window(d).ended);
                                 // Escape ends the dialog with IDCANCEL. Afterwards the probe
                                 // holds no window handle, as the last check shows.
                                 user::PressEscape(d);
                             }),
              IDCANCEL);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"start", "quick join", "address focus"}));
    EXPECT_EQ(probe.GetSafeHwnd(), nullptr);
}

TEST_F(DialogTest, OkSavesTheControlsAndCancelDoesNot) {
    const struct {
        const char* name;
        std::function<void(CDialog&)> end;
        INT_PTR result;
        int windowMode;
        const char* address;
    } cases[] = {
        {"ok", [](CDialog& d) { d.SendMessage(WM_COMMAND, IDOK); }, IDOK, 1, "typed"},
        {"cancel", [](CDialog& d) { d.SendMessage(WM_COMMAND, IDCANCEL); }, IDCANCEL, 0, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh dialog for each case, so the members start at 0 and empty.
        CProbeDlg dialog;
        // Queued before DoModal, the script runs inside the modal loop once the dialog is shown.
        user::QueueUser([&](CDialog& d) {
            // The click checks the box. OK then saves 1 into m_nWindowMode, and Cancel leaves it
            // at 0.
            user::Click(d, IDC_WINDOW_MODE);
            user::Focus(d, IDC_JOIN_ADDRESS);
            user::Type(d, "typed");
            // Only IDOK runs the saving direction of DoDataExchange.
            test.end(d);
        });
        EXPECT_EQ(dialog.DoModal(), test.result);
        EXPECT_EQ(dialog.m_nWindowMode, test.windowMode);
        EXPECT_EQ(dialog.m_strAddress, test.address);
    }
}

TEST_F(DialogTest, DefaultHandsAHandledMessageOnToTheSystem) {
    const struct {
        UINT command;
        bool closes;
    } cases[] = {
        {kScClose, true}, {kScClose | 2, true}, {kKeptCommand, false}, {kScMinimize, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.command);
        CProbeDlg dialog;
        user::QueueUser([&](CDialog& d) {
            user::SysCommand(d, test.command);
            // Read before Escape. For the closing commands the dialog has already ended with
            // IDCANCEL, so DoModal returns IDCANCEL in every case.
            EXPECT_EQ(headless::Window(d).ended, test.closes);
            user::PressEscape(d);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.calls.front(), "syscommand " + std::to_string(test.command));
    }
}

TEST_F(DialogTest, LoadingResetsACheckStateOutOfRange) {
    user::RunModal(probe, [this](CDialog& d) {
        const struct {
            int member;
            int shown;
        } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
        for (const auto& test : cases) {
            SCOPED_TRACE(test.member);
            probe.m_nWindowMode = test.member;
            // Loads the member into the control. The second check shows that the member itself is
            // reset as well.
            probe.UpdateData(FALSE);
            EXPECT_EQ(user::Control(d, IDC_WINDOW_MODE).check, test.shown);
            EXPECT_EQ(probe.m_nWindowMode, test.shown);
        }
    });
}

TEST_F(DialogTest, AnOpenedDialogThatTheUserLeavesAloneIsClosed) {
    // No script is queued, so the system closes the dialog with kScClose, which Default turns into
    // IDCANCEL.
    EXPECT_EQ(probe.DoModal(), IDCANCEL);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"syscommand " + std::to_string(kScClose)}));
}

TEST_F(DialogTest, ADialogEndedDuringItsInitialisationNeverMeetsTheUser) {
    probe.endDuringInit = true;
    bool userSawIt = false;
    // EndDialog inside OnInitDialog makes DoModal return IDOK without the dialog being shown, so
    // the script stays queued.
    EXPECT_EQ(user::RunModal(probe, [&](CDialog&) { userSawIt = true; }), IDOK);
    EXPECT_FALSE(userSawIt);
    CProbeDlg next; // the script waits for the next dialog
    // The queued script runs for this dialog instead. Since it closes nothing, the system ends the
    // dialog with IDCANCEL.
    EXPECT_EQ(next.DoModal(), IDCANCEL);
    EXPECT_TRUE(userSawIt);
}

TEST_F(DialogTest, TheFirstTabStopGetsTheFocusUnlessInitialisationTookIt) {
    // IDC_START is the template's first tab stop and takes the focus when OnInitDialog returns
    // TRUE.
    user::RunModal(probe, [](CDialog& d) { EXPECT_EQ(user::FocusedId(d), IDC_START); });
    // The same probe runs a second time. With FALSE no control is given the focus, so FocusedId
    // reports 0.
    probe.initResult = FALSE;
    user::RunModal(probe, [](CDialog& d) { EXPECT_EQ(user::FocusedId(d), 0); });
}

TEST_F(DialogTest, WhatAHandlerRaisesIsShownAndTheDialogGoesOn) {
    const struct {
        const char* name;
        std::function<void()> raise;
        const char* shown;
    } cases[] = {
        {"COM error", [] { throw CComError(AfxHResult(0x80004005)); }, "Unspecified error"},
        {"standard exception", [] { throw std::runtime_error("out of paper"); }, "out of paper"},
        {"anything else", [] { throw 42; }, "An unexpected error occurred."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Reset inside the loop too, so each case sees only its own message box and the system
        // text set just below.
        headless::Reset();
        headless::TheMachine().systemMessages[0x80004005] = "Unspecified error\r\n";
        CProbeDlg dialog;
        dialog.raiseInStart = test.raise;
        EXPECT_EQ(user::RunModal(dialog,
                                 [&](CDialog& d) {
                                     user::Click(d, IDC_START);
                                     const auto& boxes = headless::TheMachine().messageBoxes;
                                     ASSERT_EQ(boxes.size(), 1u);
                                     // The box is owned by the dialog. The Quick Join click that
                                     // follows shows the dialog still takes clicks after the
                                     // exception.
                                     EXPECT_EQ(boxes[0].owner, d.GetSafeHwnd());
                                     EXPECT_EQ(boxes[0].text, test.shown);
                                     user::Click(d, IDC_QUICK_JOIN);
                                     user::PressEscape(d);
                                 }),
                  IDCANCEL);
        EXPECT_EQ(dialog.calls, (std::vector<std::string>{"start", "quick join"}));
    }
}

TEST_F(DialogTest, AFailedInitialisationIsShownAndTheSystemGivesTheFocus) {
    probe.initResult = FALSE; // had it returned, it would have kept the focus to itself
    probe.raiseInInit = [] { throw std::runtime_error("no template data"); };
    // The exception is shown in a box and initResult is never returned, so the system gives the
    // focus to the first tab stop, IDC_START.
    user::RunModal(probe, [](CDialog& d) {
        EXPECT_EQ(headless::TheMachine().events,
                  (std::vector<std::string>{"box: no template data"}));
        EXPECT_EQ(user::FocusedId(d), IDC_START);
        user::Click(d, IDC_QUICK_JOIN);
    });
    // 61536 is kScClose, which the system sends when the script ends without closing the dialog.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"quick join", "syscommand 61536"}));
}

TEST_F(DialogTest, TheUsersHandsReachOnlyWhatIsShown) {
    user::RunModal(probe, [this](CDialog& d) {
        // Hiding the check box before the click further down puts it out of reach.
        d.GetDlgItem(IDC_WINDOW_MODE)->ShowWindow(SW_HIDE);
        user::Focus(d, IDC_DISPLAY_INTRO);
        user::Type(d, "not in a box"); // the focus is on a check box
        user::Focus(d, IDC_JOIN_ADDRESS);
        // Typing adds to what the box holds, so the two calls together make 10.0.0.1.
        user::Type(d, "10.0.");
        user::Type(d, "0.1");
        EXPECT_EQ(user::Control(d, IDC_JOIN_ADDRESS).text, "10.0.0.1");
        // Focusing the address box calls OnAddressFocus once, and typing into it calls no handler.
        EXPECT_EQ(probe.calls, (std::vector<std::string>{"address focus"}));

        user::Click(d, IDC_WINDOW_MODE); // hidden: out of the user's reach
        EXPECT_EQ(user::Control(d, IDC_WINDOW_MODE).check, 0);
        EXPECT_EQ(user::FocusedId(d), IDC_JOIN_ADDRESS);
    });
}

TEST_F(DialogTest, ADialogOpenedFromAnotherRunsAboveIt) {
    INT_PTR aboutResult = 0;
    user::RunModal(probe, [&](CDialog& d) {
        // Queued from inside the outer script, this one runs for the next dialog opened, the about
        // box, while the probe stays open beneath it.
        user::QueueUser([&](CDialog& about) {
            EXPECT_EQ(headless::OpenDialogs(), (std::vector<CDialog*>{&d, &about}));
            user::Click(about, IDOK);
        });
        CDialog about(IDD_ABOUTBOX);
        aboutResult = about.DoModal();
        // Once the about box has returned, only the probe is open and takes clicks again.
        EXPECT_EQ(headless::OpenDialogs(), (std::vector<CDialog*>{&d}));
        user::Click(d, IDC_QUICK_JOIN);
    });
    EXPECT_EQ(aboutResult, IDOK);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"quick join", "syscommand 61536"}));
    EXPECT_TRUE(headless::OpenDialogs().empty());
}

TEST_F(DialogTest, TheWindowsOwnState) {
    user::RunModal(probe, [](CDialog& d) {
        // Each call returns the same menu object. The system's menu holds two items, with Close at
        // index 1.
        CMenu* menu = d.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(d.GetSystemMenu(FALSE), menu);
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, 0x10, "&About");
        const auto items = headless::Window(d).systemMenu->items;
        ASSERT_EQ(items.size(), 4u);
        EXPECT_EQ(items[1].id, 0xF060u); // Close, from the system
        EXPECT_EQ(items[2].flags, static_cast<UINT>(MF_SEPARATOR));
        EXPECT_EQ(items[3].flags, static_cast<UINT>(MF_STRING));
        EXPECT_EQ(items[3].id, 0x10u);
        EXPECT_EQ(items[3].text, "&About");
        // TRUE puts back the system's two items and returns null.
        EXPECT_EQ(d.GetSystemMenu(TRUE), nullptr);
        EXPECT_EQ(headless::Window(d).systemMenu->items.size(), 2u);

        CWnd* box = d.GetDlgItem(IDC_JOIN_ADDRESS);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(d.GetDlgItem(IDC_JOIN_ADDRESS), box);
        EXPECT_EQ(d.GetDlgItem(4242), nullptr);
        box->SetWindowText("text");
        CString text;
        box->GetWindowText(text);
        EXPECT_EQ(text, "text");
        EXPECT_TRUE(box->IsWindowVisible());
        // ShowWindow returns whether the window was visible before the call. So hiding twice gives
        // TRUE then FALSE, and showing a hidden window gives FALSE.
        EXPECT_TRUE(box->ShowWindow(SW_HIDE));
        EXPECT_FALSE(box->ShowWindow(SW_HIDE));
        EXPECT_FALSE(box->IsWindowVisible());
        EXPECT_FALSE(user::Control(d, IDC_JOIN_ADDRESS).IsVisible());
        EXPECT_FALSE(box->ShowWindow(SW_SHOWNORMAL));
        EXPECT_TRUE(box->IsWindowVisible());

        CWnd* start = d.GetDlgItem(IDC_START);
        start->SetCheck(1); // a push button has no check state
        EXPECT_EQ(start->GetCheck(), 0);

        CRect client;
        d.GetClientRect(&client);
        // The template's 268 by 186 dialog units in the dialogs' font, MS Sans Serif at 8
        // points, whose 6 by 13 pixels make 4 by 8 dialog units: 402 by 302 pixels (302.25).
        EXPECT_EQ(client.Width(), 402);
        EXPECT_EQ(client.Height(), 302);
        // Setting the sizes on the headless window changes what GetClientRect reports, whatever
        // the template says.
        headless::Window(d).clientWidth = 36;
        headless::Window(d).clientHeight = 20;
        d.GetClientRect(&client);
        EXPECT_EQ(client.Width(), 36);
        EXPECT_EQ(client.Height(), 20);
        EXPECT_FALSE(d.IsIconic());
        headless::Window(d).iconic = true;
        EXPECT_TRUE(d.IsIconic());

        const HICON icon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
        // SetIcon returns the icon held before the call: null the first time, then the same icon.
        // Only the big slot is filled.
        EXPECT_EQ(d.SetIcon(icon, TRUE), nullptr);
        EXPECT_EQ(d.SetIcon(icon, TRUE), icon);
        EXPECT_EQ(headless::Window(d).bigIcon, icon);
        EXPECT_EQ(headless::Window(d).smallIcon, nullptr);
    });
}

TEST_F(DialogTest, PaintingIsRecorded) {
    user::RunModal(probe, [](CDialog& d) {
        const HICON icon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
        {
            // Painting begins when the CPaintDC is built and ends when it is destroyed, so
            // paintsEnded reaches 1 only after the block closes.
            CPaintDC dc(&d);
            EXPECT_NE(dc.GetSafeHdc(), nullptr);
            EXPECT_EQ(headless::TheMachine().paintsBegun, 1);
            EXPECT_EQ(headless::TheMachine().paintsEnded, 0);
            // Both metrics are 32 here, which is where the draw is recorded.
            dc.DrawIcon(AfxGetSystemMetrics(SM_CXICON), AfxGetSystemMetrics(SM_CYICON), icon);
        }
        EXPECT_EQ(headless::TheMachine().paintsEnded, 1);
        const auto draws = headless::TheMachine().iconDraws;
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].x, 32);
        EXPECT_EQ(draws[0].y, 32);
        EXPECT_EQ(draws[0].icon, icon);
        d.SendMessage(WM_PAINT); // nothing handles it here: the system paints as usual
        EXPECT_EQ(headless::TheMachine().paintsBegun, 1);
    });
}

} // namespace
