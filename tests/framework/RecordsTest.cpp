/*
 * Checks that the headless machine keeps process starts, sleeps, message boxes and the control
 * container, COM and OLE setup calls in one ordered event log, and that Reset empties every
 * record. It also checks how message boxes get their owner, caption and icon: from the application
 * when no window is open, and from an open dialog otherwise.
 */
#include "framework/Process.h"
#include "framework/WinApp.h"
#include "framework/headless/Headless.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

namespace {

TEST(Records, ProcessesSleepsAndBoxesAreKeptInOrder) {
    headless::Reset();
    EXPECT_EQ(AfxStartProcess("\"C:\\GR\\run.bat\"", SW_HIDE, "C:\\GR\\"), 0u);
    AfxSleep(3000);
    EXPECT_EQ(AfxMessageBox("Careful"), IDOK);
    AfxEnableControlContainer();
    EXPECT_EQ(AfxCoInitialize(), 0);
    EXPECT_TRUE(AfxOleInit());

    EXPECT_EQ(headless::TheMachine().events,
              (std::vector<std::string>{"start: \"C:\\GR\\run.bat\"", "sleep: 3000", "box: Careful",
                                        "controlcontainer", "coinit", "oleinit"}));
    ASSERT_EQ(headless::TheMachine().processStarts.size(), 1u);
    EXPECT_EQ(headless::TheMachine().processStarts[0].commandLine, "\"C:\\GR\\run.bat\"");
    EXPECT_EQ(headless::TheMachine().processStarts[0].show, SW_HIDE);
    EXPECT_EQ(headless::TheMachine().processStarts[0].workingFolder, "C:\\GR\\");

    // Reset must clear the event log, the starts and the boxes, so each test begins from empty
    // records.
    headless::Reset();
    EXPECT_TRUE(headless::TheMachine().events.empty());
    EXPECT_TRUE(headless::TheMachine().processStarts.empty());
    EXPECT_TRUE(headless::TheMachine().messageBoxes.empty());
}

// A plain MB_OK box gains the exclamation icon, while a type that already names an icon is shown
// as asked. In each case the caption is the application's name.
TEST(Records, TheApplicationsBoxesTakeItsNameAndAnIcon) {
    const struct {
        UINT type;
        UINT shown;
    } cases[] = {
        {MB_OK, MB_OK | MB_ICONEXCLAMATION},
        {MB_ICONSTOP, MB_ICONSTOP},
        {MB_ICONEXCLAMATION, MB_ICONEXCLAMATION},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.type);
        headless::Reset();
        AfxMessageBox("text", test.type);
        ASSERT_EQ(headless::TheMachine().messageBoxes.size(), 1u);
        const auto& box = headless::TheMachine().messageBoxes[0];
        EXPECT_EQ(box.owner, nullptr); // no window is open
        EXPECT_EQ(box.text, "text");
        EXPECT_EQ(box.caption, "Velkan Launcher");
        EXPECT_EQ(box.type, test.shown);
    }
}

TEST(Records, AWindowsBoxIsOwnedByItAndCaptionedAsAsked) {
    headless::Reset();
    // QueueUser runs this while the dialog is modal, so each box sees an open window. A MessageBox
    // without a caption gets "Error" and, without a type, MB_OK.
    user::QueueUser([](CDialog& dialog) {
        dialog.MessageBox("one");
        dialog.MessageBox("two", "Title", MB_ICONSTOP);
        AfxMessageBox("three");
    });
    CDialog dialog(102);
    dialog.DoModal();
    const auto& boxes = headless::TheMachine().messageBoxes;
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_NE(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(boxes[1].caption, "Title");
    EXPECT_EQ(boxes[1].type, static_cast<UINT>(MB_ICONSTOP));
    // A box of the application belongs to the window that is open.
    EXPECT_EQ(boxes[2].owner, boxes[0].owner);
}

} // namespace
