#pragma once

#include "framework/FileSystem.h"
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

// What a test makes of one step that the program takes on the disk (see Machine::diskFaults).
enum class DiskFault {
    FailOnce,     // the step fails and changes nothing; the steps after it work
    FailForGood,  // the step and every one after it fail and change nothing
    WritePart,    // a write writes half of its bytes and fails; any other step fails once
    Last,         // the program stops before the step: nothing it does changes the disk any more
    LastMidWrite, // the program stops in the middle of a write, half of its bytes written
    PowerCut,     // the power goes before the step: the program stops, and every byte written
                  // to a file since that file was last flushed is lost (see PowerCut())
    LengthNotSet, // a change of a file's length is reported done but not made, as Wine reports
                  // it when the cut after its growing byte is refused; any other step fails once
};

// The kinds of step that the program takes on the disk.
enum class StepKind {
    Read,      // a file's whole content
    Create,    // a new file made, or an existing one emptied for its new bytes
    Write,     // bytes of a new file, or of a file written where it stands
    Flush,     // a file's bytes flushed to the disk
    Open,      // an existing file opened to be written where it stands
    SetLength, // the length of a file written where it stands
    MoveAside, // the system's replacing moves the target to the backup name
    MoveIn,    // the system's replacing moves the new file into the target's place
    Move,      // a file moved to a free name
    Delete,
    Mark,       // the mark of the side files, made once
    MakeFolder, // a folder made where none was
};

// One step that the program took on the disk: its number (counted from 1 in a run), its kind, the
// path it changes or reads and, for a move, the file that moved there.
struct DiskStep {
    int number;
    StepKind kind;
    std::string path;
    std::string from;
};
// The step as one line of a log: "<number> <kind> <path>".
std::string Describe(const DiskStep& step);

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

// The machine as a test sets it up, and as it stays when the program starts anew. Paths of the
// host's file system are as the program gave them, with backslashes made into slashes.
struct MachineSetUp {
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
    // Files that another program holds open without sharing, for the next so many attempts to
    // put a new file in their place, or kHeldForGood. Each attempt that finds one held is an
    // event "replace held: <path>"; while held, such a file does not open for writing either.
    std::map<std::string, int> heldFiles;
    // Files whose replacing the system refuses with access denied, for the next so many attempts
    // or kHeldForGood, as Windows refuses a file that another program holds without letting it
    // be deleted: each such attempt is an event "replace denied: <path>". The file itself still
    // opens for writing.
    std::map<std::string, int> deniedReplaces;
    // Files that another program holds open for reading and writing while it lets others do
    // what these FILE_SHARE_ flags say, as under Wine: nothing makes a new file of that name;
    // without FILE_SHARE_READ the file does not load, without FILE_SHARE_WRITE it does not open
    // for writing, and without FILE_SHARE_DELETE it is neither replaced (Held) nor deleted, and
    // a move gives it a second name but leaves it its first.
    std::map<std::string, DWORD> sharedFiles;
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
    // The player's own folder for application data on this machine, as the system names it;
    // none when empty.
    std::string appDataFolder;
    // Other launchers that run at the same time as the program, by process id: each has marked
    // the side files of its replacing (named after that id) as in use.
    std::set<DWORD> runningLaunchers;
    // The program's process id, which names its side files; its mark lives as long as it runs.
    DWORD processId = 4000;
};

// One run of the program: what a test plans for it, and what the program did.
struct ProgramRun {
    // The next creation of an XML document object fails with this result.
    std::optional<HRESULT> createInstanceFailure;
    // The call-th start of a program (the first is 1) fails with that system error code, as a
    // missing or broken program makes it fail: an event "failed start: <command line>".
    struct StartFailure {
        int call;
        DWORD error;
    };
    std::optional<StartFailure> startFailure;
    // The faults of the disk that a test plans, each at the step-th step that the program takes
    // on files (counted from 1 in diskSteps), as a full disk, a flaky drive, a program that holds
    // the file or a power cut would. A step that fails gives `result` where the system's own call
    // can say so (making a new file, moving, replacing); writing and flushing fail as errors of
    // the disk. The steps are those of StepKind; the system's moving aside leaves an empty file of
    // its own under the backup name when it fails, as Wine's does. Looking at the disk (whether a
    // file is there, a link, replaceable; a folder's entries) is no step.
    struct PlannedFault {
        int step;
        DiskFault fault;
        CFileStep result = CFileStep::Failed;
    };
    std::vector<PlannedFault> diskFaults;
    // What the user does while a dialog runs.
    std::deque<UserScript> userScripts;

    // What the program did, in order. Every box was answered with IDOK.
    std::vector<MessageBoxRecord> messageBoxes;
    std::vector<ProcessStart> processStarts;
    // Everything observable: "box: <text>", "start: <command line>", "failed start: <command
    // line>", "sleep: <ms>", "replace: <path as the program gave it>", "replace held: <path>",
    // "replace denied: <path>", "overwrite: <path>", "controlcontainer", "coinit",
    // "oleinit".
    std::vector<std::string> events;
    std::vector<IconDraw> iconDraws;
    int paintsBegun = 0; // by the program itself (CPaintDC)
    int paintsEnded = 0;
    int startCalls = 0;
    // The steps that the program took on the disk, in order.
    int diskSteps = 0;
    std::vector<DiskStep> diskLog;
    // How many of the planned faults' steps the program came to; whether it has stopped at one,
    // or every step fails from one on, and what the steps then give.
    int faultsMet = 0;
    bool stopped = false;
    std::optional<CFileStep> failingForGood;
    // Whether the program marked its side files: unknown before it tried.
    std::optional<bool> marked;
};

struct Machine : MachineSetUp, ProgramRun {};

Machine& TheMachine();
// Everything back to a fresh machine. Dialogs that are open stay open.
void Reset();
// The program starts anew, as another process, on the machine as it was left: what was set up
// stays, its files and the other programs too; the run (its faults, what the program did, its
// mark) goes.
void Restart();
// The power goes: every byte written to a file since that file was last flushed is lost, and
// the bytes it held before come back where they were overwritten, while names made or changed,
// new files, deletions and lengths set stand as they were made. The system's cache is lost, its
// records of names and lengths are not.
void PowerCut();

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
