#include "framework/saving/Saving.h"

#include "framework/FileSystem.h"
#include "framework/saving/Overwrite.h"
#include "framework/saving/SideFiles.h"
#include "framework/saving/Tries.h"

#include <vector>

namespace {

// One try of the system's replacing, and then whatever it left settled. The system moves the
// target aside on the way, and when it fails it may leave it there, or leave a file of its own
// (Wine's, given no backup name, makes one under a name we could not know). So it is given a
// backup name of ours. Where the new text has taken the target's place, or the target still
// stands, what is left under the backup name (the replaced file, a copy, an empty file) goes.
// Where the target is missing, its old text comes back from there; until it has, it stays.
CFileStep TryReplace(const CString& file, const CString& target) {
    const CString backup = SideFileName(target, CSideFile::Old);
    const CFileStep result = AfxSystemReplace(file, target, backup);
    if (result == CFileStep::Done || Exists(target)) {
        AfxDeleteFile(backup);
    } else if (Exists(backup)) {
        MoveBack(backup, target);
    }
    return result;
}

// The normal way: a new file beside the target, which then takes its place. The new file is
// gone afterwards unless it did.
CFileStep ReplaceThroughNewFile(const CString& path, const std::string& bytes) {
    CTmpFile newText(SideFileName(path, CSideFile::Tmp));
    CFileStep outcome = AfxWriteNewFile(newText.Path(), bytes);
    if (outcome == CFileStep::Done) {
        outcome = WithTries([&] { return TryReplace(newText.Path(), path); }, CRetry::WhileHeld);
    }
    if (outcome == CFileStep::Done) {
        newText.Keep();
    }
    return outcome;
}

} // namespace

BOOL AfxReplaceFile(const CString& path, const std::string& bytes) {
    // Without its mark, every side file of this launcher would look like a dead launch's to
    // another launcher starting now, which would mend it while this one writes; and without side
    // files no write is whole or nothing, nor can a text written where it stands get its old
    // text back when a write is cut short. Such a launcher leaves the files as they are.
    if (!AfxIsReplaceable(path) || !AfxMarkSideFilesInUse()) {
        return FALSE;
    }
    // A dead launch's copy of an older text would put that text back at the next start, over
    // whatever this write leaves: it is made outdated by this write, which therefore goes where
    // that launch left off, overwriting it.
    const std::vector<CString> deadCopies = DeadCopiesOf(path);
    if (!deadCopies.empty()) {
        return OverwriteWithDeadCopies(path, bytes, deadCopies) ? TRUE : FALSE;
    }
    // A link is overwritten where it stands, as editors write links (vim's "backupcopy=auto"): the
    // file it names keeps its folder, its other names and its identity, and nothing is moved out of
    // its folder or made beside it. Replacing beside the final file instead would keep a
    // symbolic link whole, but it would still split a file with two names, and it would leave
    // its side files in a folder that the next start does not look into. The price of writing
    // where it stands is a moment in which the file holds part of each text: the copy of the old
    // text beside the link bridges it, at the cost of writing the file twice and, for that moment,
    // a file beside the link; and a file that another program holds is not waited for.
    if (AfxIsLinked(path)) {
        return OverwriteWithCopy(path, bytes) ? TRUE : FALSE;
    }
    const CFileStep outcome = ReplaceThroughNewFile(path, bytes);
    if (outcome == CFileStep::Done) {
        return TRUE;
    }
    // The folder takes no new files, or the system keeps refusing the new file the target's
    // place: the player may still change the file itself, as the game's own tools do. A full
    // disk, a file held for longer or any other failure leaves the target as it was.
    return outcome == CFileStep::Denied && OverwriteWithCopy(path, bytes) ? TRUE : FALSE;
}
