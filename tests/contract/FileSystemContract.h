#pragma once

#include "framework/FileSystem.h"

#include <optional>
#include <string>
#include <vector>

// The table of what each step of framework/FileSystem.h does to each kind of file, written once
// and walked by both backends: by the host tests on the simulated disk, and by a test program
// of the Windows build under Wine. Each case lays out a folder of its own, takes one step on
// the name "file" in it and compares what the step gave and what the folder holds afterwards
// with what the case expects. How a folder is laid out and looked at is the runner's own work,
// never a step of the program.

// What stands under the name "file" before the step.
enum class Subject {
    Plain,               // a file of its own
    HeldSharingAll,      // open in another program that lets others read, write and delete it
    HeldSharingNoDelete, // open in another program that lets others read and write it alone
    HeldSharingNothing,  // open in another program that lets nobody else at it
    ReadOnly,            // a file with the read-only attribute
    InMissingFolder,     // the name is "missing\file", in a folder that is not there
    SymbolicLink,        // a symbolic link to "target" beside it
    HardLink,            // a file that "second" beside it names too
    LinkOutOfReach,      // a symbolic link to a file on a drive that is not mounted
};

// The step taken, each on the name of the subject.
enum class Step {
    Read,          // AfxReadFile
    WriteNew,      // AfxWriteNewFile with "new text"
    SystemReplace, // AfxSystemReplace of "new" with "file.old" as the backup
    MoveAway,      // AfxMoveToFreePath to "moved"
    MoveOnto,      // AfxMoveToFreePath of "new" to the name
    Delete,        // AfxDeleteFile
    IsReplaceable, // AfxIsReplaceable
    IsLinked,      // AfxIsLinked
    Overwrite,     // CFileToOverwrite: Open, Size, WriteAt "in place" at 0, SetLength 8, Flush
    Find,          // CFileFind: FindFile, FindNextFile, GetFileName, IsDirectory
    ShortName,     // AfxGetShortPathName
};

// One name of a case's folder and what reading it gives: nothing for a link whose file is out
// of reach.
struct CFolderEntry {
    std::string name;
    std::optional<std::string> bytes;

    friend bool operator==(const CFolderEntry& left, const CFolderEntry& right) {
        return left.name == right.name && left.bytes == right.bytes;
    }
};
using CFolderContent = std::vector<CFolderEntry>; // ordered by name

// What a case expects: what the step gives, as StepOutcome writes it, and every name of the
// folder afterwards, once another program has let go of the file.
struct CExpected {
    std::string gives;
    CFolderContent folder;
};

struct CContractCase {
    Subject subject;
    Step step;
    CExpected onWine;
    // Where Windows itself gives something else; the simulated disk follows Wine.
    std::optional<CExpected> onWindows = std::nullopt;
};

const std::vector<CContractCase>& FileSystemContract();

// "<subject>: <step>", the case's name in every report.
std::string CaseName(const CContractCase& test);

// The bytes of the files that a case lays out.
extern const char* const kOldText;
extern const char* const kNewText;

// What a runner lays out in a case's folder before the step, on its own means.
struct CLayout {
    std::vector<CFolderEntry> files;                                // with their bytes
    std::vector<std::pair<std::string, std::string>> hardLinks;     // a second name, the first
    std::vector<std::pair<std::string, std::string>> symbolicLinks; // a link, what it names
    bool readOnly = false; // "file" has the read-only attribute
};
CLayout LayoutOf(const CContractCase& test);

// How a runner sees a folder and a path without the program's own steps.
class CDiskView {
public:
    virtual ~CDiskView() = default;
    // Whether anything that can be opened stands under the path.
    virtual bool Exists(const CString& path) = 0;
};

// The path of the subject in a case's folder, which is given without a separator at its end.
CString SubjectPath(const CContractCase& test, const CString& folder);

// Takes the case's step in the folder and says what it gave, in the words of CExpected::gives.
std::string StepOutcome(const CContractCase& test, const CString& folder, CDiskView& view);

// What differs between what a case expects and what was seen, one line for each; empty when
// the case holds.
std::vector<std::string> Differences(const CExpected& expected, const std::string& gave,
                                     const CFolderContent& folder);
