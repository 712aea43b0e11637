#pragma once

#include "framework/headless/sim/Window.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The simulated machine of the headless build: what tests set up on it, what the program did
// on it, and its open dialogs. The player at it is tests/support/User.h.
namespace headless {

struct MessageBoxRecord {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

struct ProcessStart {
    std::string commandLine;
    int show;
    std::string workingFolder;
};

struct IconDraw {
    int x;
    int y;
    HICON icon;
};

// The steps of replacing a file, in order: the temporary file is created, written, flushed
// to the disk and closed; then the system's replacing moves an existing target aside to the
// backup name (BackUp) and moves the new file into its place (MoveIn).
enum class ReplaceStep { Create, Write, Flush, Close, BackUp, MoveIn };

// What the user does while a dialog runs (see tests/support/User.h).
using UserScript = std::function<void(CDialog&)>;

struct RegistryValue {
    std::string bytes;
    DWORD type;
};
// Orders names as the registry compares them: without regard to case.
struct CaseInsensitiveLess {
    bool operator()(const std::string& left, const std::string& right) const;
};
using RegistryValues = std::map<std::string, RegistryValue, CaseInsensitiveLess>;

constexpr int kHeldForGood = -1;

struct Machine {
    // Set up by tests. Paths of the host's file system are as the program gave them, with
    // backslashes made into slashes.

    // The keys under HKEY_LOCAL_MACHINE that hold values, by full path.
    std::map<std::string, RegistryValues, CaseInsensitiveLess> registry;
    // The program's environment; the system folder is C:\WINDOWS\system32.
    std::map<std::string, std::string> environment;
    // The short (8.3) forms of paths, as the program names them; any other path is its own.
    std::map<std::string, std::string> shortPaths;
    // The folder of the program's executable, ending with a backslash: by default one that
    // exists on no machine.
    std::string moduleFolder = "\\Program Files\\Velkan Launcher\\";
    // The system's message texts by error or result code, exactly as FormatMessage gives them.
    std::map<DWORD, std::string> systemMessages;
    // The next creation of an XML document object fails with this result.
    std::optional<HRESULT> createInstanceFailure;
    // The call-th start of a program (the first is 1) fails with that system error code, as a
    // missing or broken program makes it fail: an event "failed start: <command line>".
    struct StartFailure {
        int call;
        DWORD error;
    };
    std::optional<StartFailure> startFailure;
    // The call-th new file written for a replacement fails at that step, as a full disk or a file
    // held by another program would make it fail; Write fails with half of the bytes written.
    // BackUp fails leaving an empty file of the system's own under the backup name, as Wine's
    // replacing leaves one; MoveIn fails with the target moved aside to the backup name. The
    // system's replacing moves aside what Wine's moves: for a symbolic link, the file it names.
    struct ReplaceFailure {
        int call;
        ReplaceStep step;
    };
    std::optional<ReplaceFailure> replaceFailure;
    // Files that another program holds open without sharing, for the next so many attempts to
    // put a new file in their place, or kHeldForGood. Each attempt that finds one held is an
    // event "replace held: <path>"; while held, such a file does not open for writing either.
    std::map<std::string, int> heldFiles;
    // Files whose replacing the system refuses with access denied, for the next so many attempts
    // or kHeldForGood, as Windows refuses a file that another program holds without letting it
    // be deleted: each such attempt is an event "replace denied: <path>". The file itself still
    // opens for writing.
    std::map<std::string, int> deniedReplaces;
    // What the user may do, whatever the modes say (so that a test means the same as root):
    // files the user has no rights to (they neither load nor open for writing), files the user
    // may read but not change, and folders in which the user may make no new file (their files
    // keep their own rights).
    std::set<std::string> deniedPaths;
    std::set<std::string> unchangeableFiles;
    std::set<std::string> closedFolders;
    // How many more bytes the disk takes: a file that grows beyond them stops there, as on a
    // full disk. Unlimited when empty.
    std::optional<std::size_t> freeBytes;
    // Other launchers that run at the same time as the program, by process id: each has marked
    // the side files of its replacing (named after that id) as in use.
    std::set<DWORD> runningLaunchers;
    std::deque<UserScript> userScripts;

    // What the program did, in order. Every box was answered with IDOK.
    std::vector<MessageBoxRecord> messageBoxes;
    std::vector<ProcessStart> processStarts;
    // Everything observable: "box: <text>", "start: <command line>", "failed start: <command
    // line>", "sleep: <ms>", "replace: <path as the program gave it>", "replace held: <path>",
    // "replace denied: <path>", "write in place: <path>", "controlcontainer", "coinit",
    // "oleinit".
    std::vector<std::string> events;
    std::vector<IconDraw> iconDraws;
    int paintsBegun = 0; // by the program itself (CPaintDC)
    int paintsEnded = 0;
    int startCalls = 0;
    int replaceCalls = 0;
};

Machine& TheMachine();
// Everything back to a fresh machine. Dialogs that are open stay open.
void Reset();

// A value under HKEY_LOCAL_MACHINE, stored as REG_SZ with its terminating NUL.
void SetRegistryString(const char* subKey, const char* valueName, const std::string& text);

// The window of a dialog whose run is going on; throws std::out_of_range when it is not open.
HWND__& Window(const CDialog& dialog);
// The dialogs whose modal run is going on, the first opened first.
std::vector<CDialog*> OpenDialogs();
// The control of that id among a dialog's children, or null.
HWND FindControl(HWND dialog, int id);
// The wParam of a WM_COMMAND: the notification code above the control's id.
WPARAM CommandParam(int id, UINT code);
// Gives the focus to a control of an open dialog as the system does: an edit box that gains
// it tells the dialog.
void MoveFocus(HWND control);

} // namespace headless
