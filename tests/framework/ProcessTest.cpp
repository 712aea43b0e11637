#include "framework/Process.h"
#include "framework/headless/Headless.h"

#include <gtest/gtest.h>

namespace {

TEST(Process, ABatchFileRunsThroughTheCommandInterpreterWithItsPathWhole) {
    const struct {
        const char* name;
        const char* comSpec; // null: the environment has no ComSpec
        const char* batchFile;
        std::string commandLine;
    } cases[] = {
        {"the interpreter that ComSpec names", "C:\\WINNT\\system32\\cmd.exe",
         "C:\\Games\\Ghost Recon\\Mods\\Velkan\\mp32wav.bat",
         "\"C:\\WINNT\\system32\\cmd.exe\" /d /s /c "
         "\"\"C:\\Games\\Ghost Recon\\Mods\\Velkan\\mp32wav.bat\"\""},
        {"no ComSpec: cmd.exe of the system folder", nullptr,
         "C:\\Program Files (x86)\\Red & Blue\\Ghost Recon\\Mods\\Velkan\\mp32wav.bat",
         "\"C:\\WINDOWS\\system32\\cmd.exe\" /d /s /c "
         "\"\"C:\\Program Files (x86)\\Red & Blue\\Ghost Recon\\Mods\\Velkan\\mp32wav.bat\"\""},
        {"an empty ComSpec counts as none", "", "\\Mods\\Velkan\\mp32wav.bat",
         "\"C:\\WINDOWS\\system32\\cmd.exe\" /d /s /c \"\"\\Mods\\Velkan\\mp32wav.bat\"\""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        headless::Reset();
        if (test.comSpec != nullptr) {
            headless::TheMachine().environment["ComSpec"] = test.comSpec;
        }
        EXPECT_EQ(AfxStartBatchFile(test.batchFile, SW_HIDE, "C:\\GR\\"), 0u);
        ASSERT_EQ(headless::TheMachine().processStarts.size(), 1u);
        EXPECT_EQ(headless::TheMachine().processStarts[0].commandLine, test.commandLine);
        EXPECT_EQ(headless::TheMachine().processStarts[0].show, SW_HIDE);
        EXPECT_EQ(headless::TheMachine().processStarts[0].workingFolder, "C:\\GR\\");
    }
}

TEST(Process, AFailedStartGivesTheSystemsErrorCodeAndStartsNothing) {
    headless::Reset();
    headless::TheMachine().startFailure = headless::Machine::StartFailure{2, 193};
    EXPECT_EQ(AfxStartProcess("first", SW_HIDE, "C:\\"), 0u);
    EXPECT_EQ(AfxStartProcess("second", SW_SHOW, "C:\\"), 193u);
    EXPECT_EQ(AfxStartProcess("third", SW_SHOW, "C:\\"), 0u);
    EXPECT_EQ(headless::TheMachine().events,
              (std::vector<std::string>{"start: first", "failed start: second", "start: third"}));
    ASSERT_EQ(headless::TheMachine().processStarts.size(), 2u);
    EXPECT_EQ(headless::TheMachine().processStarts[1].commandLine, "third");
}

TEST(Process, TheReasonIsTheSystemsTextWithTheProgramFilledIn) {
    headless::Reset();
    headless::TheMachine().systemMessages[2] = "The system cannot find the file specified.\r\n";
    headless::TheMachine().systemMessages[5] = "Access is denied.\r\n";
    headless::TheMachine().systemMessages[193] = "%1 is not a valid Win32 application.\r\n";
    const struct {
        DWORD error;
        std::string reason;
    } cases[] = {
        {2, "The system cannot find the file specified."},
        {5, "Access is denied."},
        {193, "C:\\GR\\ghostrecon.exe is not a valid Win32 application."},
        {1234, "The system gives no reason (error 1234)."}, // the system has no text for it
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.error);
        EXPECT_EQ(AfxStartErrorText(test.error, "C:\\GR\\ghostrecon.exe"), CString(test.reason));
    }
}

} // namespace
