/*
 * Holds the shared table of expected file-system behaviour and the helpers that both runners call
 * on it. LayoutOf says what to create in a case's folder, and SubjectPath names the path the step
 * acts on. StepOutcome takes the step and turns its result into the same words the table uses.
 * Differences then compares that result and the folder's final content with the case's
 * expectation. The runner does the layout, any holding of the file and the folder reading by its
 * own means; only StepOutcome calls the program's own file steps.
 */
#include "tests/contract/FileSystemContract.h"

// Defined outside the anonymous namespace because the header declares both names extern, so
// runners and LayoutOf share the same bytes.
const char* const kOldText = "the old text";
const char* const kNewText = "new text";

namespace {

// Eight characters, so Overwrite's SetLength(8) cuts the file to exactly this text, which is why
// Overwrite cases expect "file" to hold kInPlace.
const char* const kInPlace = "in place";
// An empty optional, which Quoted shows as "nothing" and which stands for a name whose reading
// gives no bytes.
const std::optional<std::string> kUnreadable; // a link whose file is out of reach

using S = Subject;
using T = Step;

// The file's old text, as a step's outcome and as bytes of the folder.
const char* const kRead = "\"the old text\"";
// Short aliases for the table's folder lists, which must match what LayoutOf writes through
// kOldText and kNewText.
const char* const kOld = kOldText;
const char* const kNew = kNewText;

// Each row gives the Wine outcome and, as an optional fourth part, a different Windows outcome.
// Each folder list must be in name order, because Differences compares whole vectors and the
// runners sort what they read by name. The end-to-end runner names case folders by their index in
// this vector, so its layout and run passes must see the same order.
const std::vector<CContractCase> kCases = {
    {S::Plain, T::Read, {kRead, {{"file", kOld}}}},
    {S::Plain, T::WriteNew, {"Done", {{"file", kNew}}}},
    {S::Plain, T::SystemReplace, {"Done", {{"file", kNew}, {"file.old", kOld}}}},
    {S::Plain, T::MoveAway, {"Done", {{"moved", kOld}}}},
    {S::Plain, T::MoveOnto, {"Failed", {{"file", kOld}, {"new", kNew}}}},
    {S::Plain, T::Delete, {"true", {}}},
    {S::Plain, T::IsReplaceable, {"true", {{"file", kOld}}}},
    {S::Plain, T::IsLinked, {"false", {{"file", kOld}}}},
    {S::Plain, T::Overwrite, {"opened at 12 bytes, written", {{"file", kInPlace}}}},
    {S::Plain, T::Find, {"found file", {{"file", kOld}}}},
    {S::Plain, T::ShortName, {"a path to it", {{"file", kOld}}}},

    // Nobody else may open the file only for writing while another program has it open for
    // writing, whatever it shares: a new file of its name cannot be made.
    {S::HeldSharingAll, T::Read, {kRead, {{"file", kOld}}}},
    {S::HeldSharingAll, T::WriteNew, {"Failed", {{"file", kOld}}}},
    {S::HeldSharingAll, T::SystemReplace, {"Done", {{"file", kNew}, {"file.old", kOld}}}},
    {S::HeldSharingAll, T::MoveAway, {"Done", {{"moved", kOld}}}},
    {S::HeldSharingAll, T::MoveOnto, {"Failed", {{"file", kOld}, {"new", kNew}}}},
    // Deleted once the other program lets go.
    {S::HeldSharingAll, T::Delete, {"true", {}}},
    {S::HeldSharingAll, T::IsReplaceable, {"true", {{"file", kOld}}}},
    {S::HeldSharingAll, T::IsLinked, {"false", {{"file", kOld}}}},
    {S::HeldSharingAll, T::Overwrite, {"opened at 12 bytes, written", {{"file", kInPlace}}}},
    {S::HeldSharingAll, T::Find, {"found file", {{"file", kOld}}}},
    {S::HeldSharingAll, T::ShortName, {"a path to it", {{"file", kOld}}}},

    {S::HeldSharingNoDelete, T::Read, {kRead, {{"file", kOld}}}},
    {S::HeldSharingNoDelete, T::WriteNew, {"Failed", {{"file", kOld}}}},
    {S::HeldSharingNoDelete,
     T::SystemReplace,
     {"Held", {{"file", kOld}, {"new", kNew}}},
     {{"Denied", {{"file", kOld}, {"new", kNew}}}}},
    // Wine gives the held file a second name, but cannot take its old one away; Windows gives
    // it none.
    {S::HeldSharingNoDelete,
     T::MoveAway,
     {"Done", {{"file", kOld}, {"moved", kOld}}},
     {{"Held", {{"file", kOld}}}}},
    {S::HeldSharingNoDelete, T::MoveOnto, {"Failed", {{"file", kOld}, {"new", kNew}}}},
    {S::HeldSharingNoDelete, T::Delete, {"false", {{"file", kOld}}}},
    {S::HeldSharingNoDelete, T::IsReplaceable, {"true", {{"file", kOld}}}},
    {S::HeldSharingNoDelete, T::IsLinked, {"false", {{"file", kOld}}}},
    {S::HeldSharingNoDelete, T::Overwrite, {"opened at 12 bytes, written", {{"file", kInPlace}}}},
    {S::HeldSharingNoDelete, T::Find, {"found file", {{"file", kOld}}}},
    {S::HeldSharingNoDelete, T::ShortName, {"a path to it", {{"file", kOld}}}},

    {S::HeldSharingNothing, T::Read, {"nothing", {{"file", kOld}}}},
    {S::HeldSharingNothing, T::WriteNew, {"Failed", {{"file", kOld}}}},
    {S::HeldSharingNothing, T::SystemReplace, {"Held", {{"file", kOld}, {"new", kNew}}}},
    {S::HeldSharingNothing,
     T::MoveAway,
     {"Done", {{"file", kOld}, {"moved", kOld}}},
     {{"Held", {{"file", kOld}}}}},
    {S::HeldSharingNothing, T::MoveOnto, {"Failed", {{"file", kOld}, {"new", kNew}}}},
    {S::HeldSharingNothing, T::Delete, {"false", {{"file", kOld}}}},
    {S::HeldSharingNothing, T::IsReplaceable, {"true", {{"file", kOld}}}},
    {S::HeldSharingNothing, T::IsLinked, {"false", {{"file", kOld}}}},
    {S::HeldSharingNothing, T::Overwrite, {"not opened", {{"file", kOld}}}},
    {S::HeldSharingNothing, T::Find, {"found file", {{"file", kOld}}}},
    {S::HeldSharingNothing, T::ShortName, {"a path to it", {{"file", kOld}}}},

    {S::ReadOnly, T::Read, {kRead, {{"file", kOld}}}},
    {S::ReadOnly, T::WriteNew, {"Denied", {{"file", kOld}}}},
    {S::ReadOnly, T::SystemReplace, {"Denied", {{"file", kOld}, {"new", kNew}}}},
    {S::ReadOnly, T::MoveAway, {"Done", {{"file", kOld}, {"moved", kOld}}}},
    {S::ReadOnly, T::MoveOnto, {"Failed", {{"file", kOld}, {"new", kNew}}}},
    {S::ReadOnly, T::Delete, {"false", {{"file", kOld}}}},
    {S::ReadOnly, T::IsReplaceable, {"false", {{"file", kOld}}}},
    {S::ReadOnly, T::IsLinked, {"false", {{"file", kOld}}}},
    {S::ReadOnly, T::Overwrite, {"not opened", {{"file", kOld}}}},
    {S::ReadOnly, T::Find, {"found file", {{"file", kOld}}}},
    {S::ReadOnly, T::ShortName, {"a path to it", {{"file", kOld}}}},

    {S::InMissingFolder, T::Read, {"nothing", {}}},
    {S::InMissingFolder, T::WriteNew, {"Failed", {}}},
    {S::InMissingFolder, T::SystemReplace, {"Failed", {{"new", kNew}}}},
    {S::InMissingFolder, T::MoveAway, {"Failed", {}}},
    {S::InMissingFolder, T::MoveOnto, {"Failed", {{"new", kNew}}}},
    // The file is not there: it is gone.
    {S::InMissingFolder, T::Delete, {"true", {}}},
    {S::InMissingFolder, T::IsReplaceable, {"true", {}}},
    {S::InMissingFolder, T::IsLinked, {"false", {}}},
    {S::InMissingFolder, T::Overwrite, {"not opened", {}}},
    {S::InMissingFolder, T::Find, {"found nothing", {}}},
    {S::InMissingFolder, T::ShortName, {"empty", {}}},

    // Wine shows the link as the file it names, and takes the steps that name a file away on
    // that file: its replacing moves the file aside and puts the new one where the link stood,
    // and a move or a delete takes the file's name away and leaves the link, now to nothing.
    // Windows deletes the link itself, and its second name names the file.
    {S::SymbolicLink, T::Read, {kRead, {{"file", kOld}, {"target", kOld}}}},
    {S::SymbolicLink, T::WriteNew, {"Done", {{"file", kNew}, {"target", kNew}}}},
    {S::SymbolicLink, T::SystemReplace, {"Done", {{"file", kNew}, {"file.old", kOld}}}},
    {S::SymbolicLink,
     T::MoveAway,
     {"Done", {{"file", kUnreadable}, {"moved", kOld}}},
     {{"Done", {{"moved", kOld}, {"target", kOld}}}}},
    {S::SymbolicLink, T::MoveOnto, {"Failed", {{"file", kOld}, {"new", kNew}, {"target", kOld}}}},
    {S::SymbolicLink, T::Delete, {"true", {{"file", kUnreadable}}}, {{"true", {{"target", kOld}}}}},
    {S::SymbolicLink, T::IsReplaceable, {"true", {{"file", kOld}, {"target", kOld}}}},
    {S::SymbolicLink, T::IsLinked, {"true", {{"file", kOld}, {"target", kOld}}}},
    {S::SymbolicLink,
     T::Overwrite,
     {"opened at 12 bytes, written", {{"file", kInPlace}, {"target", kInPlace}}}},
    {S::SymbolicLink, T::Find, {"found file", {{"file", kOld}, {"target", kOld}}}},
    {S::SymbolicLink, T::ShortName, {"a path to it", {{"file", kOld}, {"target", kOld}}}},

    {S::HardLink, T::Read, {kRead, {{"file", kOld}, {"second", kOld}}}},
    {S::HardLink, T::WriteNew, {"Done", {{"file", kNew}, {"second", kNew}}}},
    {S::HardLink,
     T::SystemReplace,
     {"Done", {{"file", kNew}, {"file.old", kOld}, {"second", kOld}}}},
    {S::HardLink, T::MoveAway, {"Done", {{"moved", kOld}, {"second", kOld}}}},
    {S::HardLink, T::MoveOnto, {"Failed", {{"file", kOld}, {"new", kNew}, {"second", kOld}}}},
    {S::HardLink, T::Delete, {"true", {{"second", kOld}}}},
    {S::HardLink, T::IsReplaceable, {"true", {{"file", kOld}, {"second", kOld}}}},
    {S::HardLink, T::IsLinked, {"true", {{"file", kOld}, {"second", kOld}}}},
    {S::HardLink,
     T::Overwrite,
     {"opened at 12 bytes, written", {{"file", kInPlace}, {"second", kInPlace}}}},
    {S::HardLink, T::Find, {"found file", {{"file", kOld}, {"second", kOld}}}},
    {S::HardLink, T::ShortName, {"a path to it", {{"file", kOld}, {"second", kOld}}}},

    // Wine shows the link as nothing at all, and it stays whatever the step: its name is taken.
    {S::LinkOutOfReach, T::Read, {"nothing", {{"file", kUnreadable}}}},
    {S::LinkOutOfReach, T::WriteNew, {"Failed", {{"file", kUnreadable}}}},
    {S::LinkOutOfReach, T::SystemReplace, {"Failed", {{"file", kUnreadable}, {"new", kNew}}}},
    {S::LinkOutOfReach, T::MoveAway, {"Failed", {{"file", kUnreadable}}}},
    {S::LinkOutOfReach, T::MoveOnto, {"Failed", {{"file", kUnreadable}, {"new", kNew}}}},
    {S::LinkOutOfReach, T::Delete, {"true", {{"file", kUnreadable}}}},
    {S::LinkOutOfReach, T::IsReplaceable, {"true", {{"file", kUnreadable}}}},
    {S::LinkOutOfReach, T::IsLinked, {"false", {{"file", kUnreadable}}}},
    {S::LinkOutOfReach, T::Overwrite, {"not opened", {{"file", kUnreadable}}}},
    {S::LinkOutOfReach, T::Find, {"found nothing", {{"file", kUnreadable}}}},
    {S::LinkOutOfReach, T::ShortName, {"empty", {{"file", kUnreadable}}}},
};

// Gives the first half of CaseName; the "?" after the switch covers a value outside the listed
// enumerators.
const char* SubjectName(Subject subject) {
    switch (subject) {
    case S::Plain:
        return "a plain file";
    case S::HeldSharingAll:
        return "a file held, sharing all";
    case S::HeldSharingNoDelete:
        return "a file held, sharing all but deleting";
    case S::HeldSharingNothing:
        return "a file held, sharing nothing";
    case S::ReadOnly:
        return "a read-only file";
    case S::InMissingFolder:
        return "a file in a missing folder";
    case S::SymbolicLink:
        return "a symbolic link";
    case S::HardLink:
        return "a file with a second name";
    case S::LinkOutOfReach:
        return "a link whose file is out of reach";
    }
    return "?";
}

const char* StepName(Step step) {
    switch (step) {
    case T::Read:
        return "read";
    case T::WriteNew:
        return "write a new file";
    case T::SystemReplace:
        return "the system's replacing";
    case T::MoveAway:
        return "move it to a free name";
    case T::MoveOnto:
        return "move a new file to its name";
    case T::Delete:
        return "delete";
    case T::IsReplaceable:
        return "whether replaceable";
    case T::IsLinked:
        return "whether linked";
    case T::Overwrite:
        return "overwrite";
    case T::Find:
        return "find";
    case T::ShortName:
        return "short name";
    }
    return "?";
}

// Turns a step result into the words CExpected::gives uses, such as "Done" or "Held".
const char* StepText(CFileStep step) {
    switch (step) {
    case CFileStep::Done:
        return "Done";
    case CFileStep::Held:
        return "Held";
    case CFileStep::Denied:
        return "Denied";
    case CFileStep::Failed:
        return "Failed";
    }
    return "?";
}

// Gives the same words as the table uses for true and false results.
const char* Answer(bool answer) {
    return answer ? "true" : "false";
}

// Reports "not opened" when Open fails. Otherwise it reports the size and whether every write call
// succeeded, so a held or read-only file is told apart from one that opens but cannot be written.
std::string Overwrite(const CString& path) {
    CFileToOverwrite file;
    if (!file.Open(path)) {
        return "not opened";
    }
    // The && chain stops at the first call that fails, so later calls are skipped and the result
    // reads "not written".
    const bool written = file.WriteAt(0, kInPlace) && file.SetLength(8) && file.Flush();
    return "opened at " + std::to_string(file.Size()) + " bytes, " +
           (written ? "written" : "not written");
}

// Reports what a search for the exact path finds: its name, whether it is a folder, and whether
// more than one entry matched.
std::string Find(const CString& path) {
    CFileFind finder;
    if (!finder.FindFile(path)) {
        return "found nothing";
    }
    // CFileFind needs FindNextFile before GetFileName can be read. Its result says whether another
    // match follows, which adds " and more".
    const bool more = finder.FindNextFile() != FALSE;
    std::string found = "found " + finder.GetFileName().Bytes();
    if (finder.IsDirectory()) {
        found += ", a folder";
    }
    return more ? found + " and more" : found;
}

// Puts bytes in double quotes, so kOldText becomes kRead. An empty optional becomes "nothing",
// which is what a Read case expects when no bytes could be read.
std::string Quoted(const std::optional<std::string>& bytes) {
    return bytes ? "\"" + *bytes + "\"" : "nothing";
}

} // namespace

// Both runners walk this one vector.
const std::vector<CContractCase>& FileSystemContract() {
    return kCases;
}

std::string CaseName(const CContractCase& test) {
    return std::string(SubjectName(test.subject)) + ": " + StepName(test.step);
}

// Only InMissingFolder lays out nothing, so its "missing" folder never exists. The default branch
// covers Plain, the three held kinds and ReadOnly; they all get a plain "file", and only ReadOnly
// gets the attribute.
CLayout LayoutOf(const CContractCase& test) {
    CLayout layout;
    switch (test.subject) {
    case S::InMissingFolder:
        break;
    case S::SymbolicLink:
        layout.files.push_back({"target", kOldText});
        layout.symbolicLinks.emplace_back("file", "target");
        break;
    case S::LinkOutOfReach:
        // The relative target leaves the case folder for a name that nothing here creates, so the
        // link names nothing that can be opened.
        layout.symbolicLinks.emplace_back("file", "../unmounted-drive/file");
        break;
    case S::HardLink:
        layout.files.push_back({"file", kOldText});
        layout.hardLinks.emplace_back("second", "file");
        break;
    default:
        layout.files.push_back({"file", kOldText});
        layout.readOnly = test.subject == S::ReadOnly;
        break;
    }
    // These two steps use "new" as their source, so it must exist beforehand; every other step
    // leaves it out of the expected folder.
    if (test.step == T::SystemReplace || test.step == T::MoveOnto) {
        layout.files.push_back({"new", kNewText});
    }
    return layout;
}

// The folder is given without a trailing separator. For example, folder "C:\\t\\3" gives
// "C:\\t\\3\\file", or "C:\\t\\3\\missing\\file" for InMissingFolder.
CString SubjectPath(const CContractCase& test, const CString& folder) {
    return folder + (test.subject == S::InMissingFolder ? "\\missing\\file" : "\\file");
}

// Takes exactly one program step on the subject path and returns its outcome in the table's words.
// Any hold on the file must already be in place when this is called.
std::string StepOutcome(const CContractCase& test, const CString& folder, CDiskView& view) {
    const CString path = SubjectPath(test, folder);
    switch (test.step) {
    case T::Read:
        return Quoted(AfxReadFile(path));
    case T::WriteNew:
        return StepText(AfxWriteNewFile(path, kNewText));
    case T::SystemReplace:
        // Arguments are the replacement, the replaced path and the backup path, so on success
        // "new" disappears and "file.old" keeps the old bytes.
        return StepText(AfxSystemReplace(folder + "\\new", path, path + ".old"));
    case T::MoveAway:
        // The subject is the source and "moved" is the destination.
        return StepText(AfxMoveToFreePath(path, folder + "\\moved"));
    case T::MoveOnto:
        // The roles are reversed: "new" is the source and the subject path is the destination,
        // which every case expects to fail because "file" exists or cannot be reached.
        return StepText(AfxMoveToFreePath(folder + "\\new", path));
    case T::Delete:
        return Answer(AfxDeleteFile(path));
    case T::IsReplaceable:
        return Answer(AfxIsReplaceable(path));
    case T::IsLinked:
        return Answer(AfxIsLinked(path));
    case T::Overwrite:
        return Overwrite(path);
    case T::Find:
        return Find(path);
    // An empty short path is reported as "empty". Otherwise the runner's own view checks whether
    // the short path leads anywhere, without using the program's file steps.
    case T::ShortName: {
        const CString shortPath = AfxGetShortPathName(path);
        if (shortPath.IsEmpty()) {
            return "empty";
        }
        return view.Exists(shortPath) ? "a path to it" : "a path to nothing";
    }
    }
    return "?";
}

// Returns at most two lines, one for the step's result and one for the folder. An empty result
// means the case holds.
std::vector<std::string> Differences(const CExpected& expected, const std::string& gave,
                                     const CFolderContent& folder) {
    std::vector<std::string> differences;
    if (gave != expected.gives) {
        differences.push_back("gave " + gave + ", expected " + expected.gives);
    }
    // Lists the entries as "name bytes" separated by commas. An empty folder is written as
    // "nothing", so a folder expected to be empty still reads clearly in the report.
    const auto describe = [](const CFolderContent& content) {
        std::string text;
        for (const CFolderEntry& entry : content) {
            text += (text.empty() ? "" : ", ") + entry.name + " " + Quoted(entry.bytes);
        }
        return text.empty() ? std::string("nothing") : text;
    };
    // Compares names, order and bytes together, so an entry that is present but unreadable differs
    // from one whose bytes are present.
    if (folder != expected.folder) {
        differences.push_back("the folder holds " + describe(folder) + ", expected " +
                              describe(expected.folder));
    }
    return differences;
}
