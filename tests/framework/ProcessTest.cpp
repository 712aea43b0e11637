/*
 * Tests how the launcher starts batch files and programs on the headless machine. Each case resets
 * the machine and sets up ComSpec, short paths or an injected start failure. It then calls
 * AfxStartBatchFile or AfxStartProcess and checks the command line, show flag and working folder
 * recorded in processStarts. The last test checks AfxStartErrorText, which turns a system error
 * code and a program's path into the text shown to the user.
 */
#include "framework/Process.h"
#include "framework/headless/Headless.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The expected line quotes the interpreter and wraps the batch file's path in two pairs of quotes
// after /d /s /c. With /s the interpreter strips only the outer pair, so a path holding blanks,
// parentheses or an ampersand stays one argument. No working folder here holds a percent sign, so
// the whole path is passed.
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
        // Reset clears the environment and the starts of the previous case, so a case with a null
        // comSpec really has no ComSpec. Otherwise the second case would inherit the first case's
        // interpreter.
        headless::Reset();
        if (test.comSpec != nullptr) {
            headless::TheMachine().environment["ComSpec"] = test.comSpec;
        }
        // Zero means the start succeeded; the show flag and the working folder must reach the
        // recorded start unchanged.
        EXPECT_EQ(AfxStartBatchFile(test.batchFile, SW_HIDE, "C:\\GR\\"), 0u);
        // ASSERT rather than EXPECT, because the lines below index processStarts[0].
        ASSERT_EQ(headless::TheMachine().processStarts.size(), 1u);
        EXPECT_EQ(headless::TheMachine().processStarts[0].commandLine, test.commandLine);
        EXPECT_EQ(headless::TheMachine().processStarts[0].show, SW_HIDE);
        EXPECT_EQ(headless::TheMachine().processStarts[0].workingFolder, "C:\\GR\\");
    }
}

// The interpreter puts a variable of the environment in place of "%NAME%" on its command line,
// quotes or not, and Wine's drops a name it does not know: no path with a percent sign may reach
// it. Such a batch file is named from its working folder, which it is given by the folder's
// short form. Every other character that a folder's name may hold stays in the whole path.
TEST(Process, NoPercentSignOfTheBatchFilesPathReachesTheInterpreter) {
    // The same short form is registered for every case's working folder, but only the cases marked
    // relative should end up using it.
    const char* const shortForm = "C:\\GHOS~YL1\\";
    const struct {
        const char* name;
        const char* workingFolder;
        const char* batchFile;
        bool relative; // named relative to its working folder, else by its whole path
    } cases[] = {
        {"a lone percent sign", "C:\\Games\\Ghost Recon 100%\\",
         "C:\\Games\\Ghost Recon 100%\\Mods\\Velkan\\mp32wav.bat", true},
        {"escapes of an address", "C:\\Ghost%20Recon%20Gold\\",
         "C:\\Ghost%20Recon%20Gold\\Mods\\Velkan\\mp32wav.bat", true},
        {"names of variables that exist", "D:\\%PATH%\\%WINDIR% 50%%\\",
         "D:\\%PATH%\\%WINDIR% 50%%\\Mods\\Velkan\\mp32wav.bat", true},
        {"a registered folder that ended with a backslash", "C:\\GR 100%\\\\",
         "C:\\GR 100%\\\\Mods\\Velkan\\mp32wav.bat", true},
        {"letters of the code page beside it",
         "C:\\Jeux \xE9t\xE9 100%\\\xC9"
         "dition\\",
         "C:\\Jeux \xE9t\xE9 100%\\\xC9"
         "dition\\Mods\\Velkan\\mp32wav.bat",
         true},
        {"carets, bangs, ampersands, hashes, parentheses and blanks stay whole",
         "C:\\A^B!C&D#E (x86) ;,=+'`~[]{}@$\\",
         "C:\\A^B!C&D#E (x86) ;,=+'`~[]{}@$\\Mods\\Velkan\\mp32wav.bat", false},
        // A network folder cannot be the interpreter's working folder.
        {"a network folder keeps the whole path", "\\\\server\\games\\GR 100%\\",
         "\\\\server\\games\\GR 100%\\Mods\\Velkan\\mp32wav.bat", false},
        {"a batch file outside the working folder keeps the whole path", "C:\\GR\\",
         "C:\\GR 100%\\Mods\\Velkan\\mp32wav.bat", false},
        {"a working folder that does not end with a backslash", "C:\\GR 100%",
         "C:\\GR 100%\\Mods\\Velkan\\mp32wav.bat", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        headless::Reset();
        // PATH and WINDIR exist so that the case naming them would expand to real text if its
        // percent signs reached the interpreter.
        headless::TheMachine().environment["PATH"] = "C:\\WINDOWS\\system32;C:\\WINDOWS";
        headless::TheMachine().environment["WINDIR"] = "C:\\WINDOWS";
        headless::TheMachine().shortPaths[test.workingFolder] = shortForm;
        EXPECT_EQ(AfxStartBatchFile(test.batchFile, SW_HIDE, test.workingFolder), 0u);
        ASSERT_EQ(headless::TheMachine().processStarts.size(), 1u);
        // Relative cases name the batch file by its part below the working folder. For example,
        // "C:\\Games\\Ghost Recon 100%\\" plus "Mods\\Velkan\\mp32wav.bat" yields
        // "Mods\\Velkan\\mp32wav.bat". The others keep the whole path.
        const std::string named = test.relative ? "Mods\\Velkan\\mp32wav.bat" : test.batchFile;
        EXPECT_EQ(headless::TheMachine().processStarts[0].commandLine,
                  "\"C:\\WINDOWS\\system32\\cmd.exe\" /d /s /c \"\"" + named + "\"\"");
        // The short form replaces the working folder only when the batch file is named relative to
        // it.
        EXPECT_EQ(headless::TheMachine().processStarts[0].workingFolder,
                  test.relative ? shortForm : test.workingFolder);
    }
}

// When no short form can be had, the batch file is still named relative to the folder. The folder
// itself is passed as given, percent sign included.
TEST(Process, WithoutAShortFormTheBatchFileStartsInTheFolderAsNamed) {
    const char* const folder = "C:\\Ghost Recon 100%\\";
    const struct {
        const char* name;
        std::optional<std::string> shortForm; // none: the system keeps no short names
    } cases[] = {{"no short names", std::nullopt}, {"the short form unknown", ""}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        headless::Reset();
        // An empty optional registers nothing, while an empty string registers a short form that
        // the machine knows as empty; both must lead to the same start.
        if (test.shortForm) {
            headless::TheMachine().shortPaths[folder] = *test.shortForm;
        }
        EXPECT_EQ(
            AfxStartBatchFile("C:\\Ghost Recon 100%\\Mods\\Velkan\\mp32wav.bat", SW_HIDE, folder),
            0u);
        ASSERT_EQ(headless::TheMachine().processStarts.size(), 1u);
        EXPECT_EQ(headless::TheMachine().processStarts[0].commandLine,
                  "\"C:\\WINDOWS\\system32\\cmd.exe\" /d /s /c \"\"Mods\\Velkan\\mp32wav.bat\"\"");
        EXPECT_EQ(headless::TheMachine().processStarts[0].workingFolder, folder);
    }
}

TEST(Process, AFailedStartGivesTheSystemsErrorCodeAndStartsNothing) {
    headless::Reset();
    // The failure fits the calls below: only the second start fails, and 193 is the code the
    // system reports. AfxStartProcess returns that code, and the event log records "failed start".
    // No entry is added to processStarts, so the third start lands at index 1.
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
    // These system texts end with CR LF, which the reason drops. "%1" is filled in with the
    // program's path, and a code with no text gets a fallback that names its number.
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
