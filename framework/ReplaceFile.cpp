#include "framework/ReplaceFile.h"

#include "framework/Process.h"
#include "framework/SideFiles.h"

#include <algorithm>

namespace {

// A file that is deleted when this object goes, unless it has taken the target's place.
class CTemporaryFile {
public:
    explicit CTemporaryFile(const CString& target)
        : m_path(AfxSideFileName(target, CSideFile::NewText)) {}
    ~CTemporaryFile() {
        if (!m_kept) {
            AfxDeleteFile(m_path);
        }
    }
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;

    const CString& Path() const { return m_path; }
    // The file has taken the target's place: nothing is left to delete.
    void Dismiss() { m_kept = true; }

private:
    CString m_path;
    bool m_kept = false;
};

// One try of the system's replacing, and then whatever it left tidied up. The system moves the
// target aside on the way, and when it fails it may leave it there, or leave a file of its own
// (Wine's, given no backup name, makes one under a name we could not know). So it is given a
// backup name of ours: a target found missing afterwards comes back from there under its own
// name, and whatever else stands there, the replaced file or a copy, goes.
CFileStep PutInPlace(const CString& file, const CString& target) {
    const CString backup = AfxSideFileName(target, CSideFile::MovedAside);
    const CFileStep result = AfxPutInPlace(file, target, backup);
    AfxMoveToFreePath(backup, target);
    AfxDeleteFile(backup);
    return result;
}

// Tries while another program holds the target or the system refuses it for now; the result
// of the last try.
CFileStep PutInPlaceWithTries(const CString& file, const CString& target) {
    CFileStep result = CFileStep::Failed;
    for (int attempt = 1; attempt <= AFX_REPLACE_ATTEMPTS; ++attempt) {
        result = PutInPlace(file, target);
        if (result != CFileStep::Held && result != CFileStep::Denied) {
            return result;
        }
        if (attempt < AFX_REPLACE_ATTEMPTS) {
            AfxSleep(AFX_REPLACE_RETRY_DELAY);
        }
    }
    return result;
}

// Writes a file open where it stands: every byte, the end set and a flush. The part beyond the
// length that the file had when it was opened goes first, so that a disk without room for it
// refuses before a byte of the old text has changed, and the file is then cut back to that length.
bool WriteOpenFile(CFileInPlace& file, const std::string& bytes) {
    const std::uint64_t oldLength = file.Size();
    const std::string_view text(bytes);
    if (text.size() > oldLength &&
        !file.WriteAt(oldLength, text.substr(static_cast<std::size_t>(oldLength)))) {
        file.SetLength(oldLength);
        return false;
    }
    const std::size_t overlap = static_cast<std::size_t>(
        std::min<std::uint64_t>(oldLength, static_cast<std::uint64_t>(text.size())));
    return file.WriteAt(0, text.substr(0, overlap)) && file.SetLength(text.size()) && file.Flush();
}

// A linked file written where it stands (see AfxReplaceFile), its old text kept complete beside
// the link meanwhile: a copy made under the name of a new file and then renamed, so that a copy
// under its own name is always whole. Should the write fail part way, the old text goes back at
// once; should the launch be cut short, the next start puts it back from the copy
// (AfxMendReplacedFile). In a folder that takes no new files there is no room for the copy, and
// the file is written in place as any file there is.
bool WriteLinkedFile(const CString& path, const std::string& bytes) {
    AfxMarkSideFilesInUse();
    CFileInPlace file;
    if (!file.Open(path)) {
        return false;
    }
    const std::optional<std::string> old = AfxReadFile(path);
    if (!old) {
        return false;
    }
    const CString copy = AfxSideFileName(path, CSideFile::OldCopy);
    CTemporaryFile temporary(path);
    const CFileStep made = AfxWriteNewFile(temporary.Path(), *old);
    if (made == CFileStep::Denied) {
        return WriteOpenFile(file, bytes);
    }
    if (made != CFileStep::Done || !AfxMoveToFreePath(temporary.Path(), copy)) {
        return false;
    }
    temporary.Dismiss();
    const bool written = WriteOpenFile(file, bytes);
    if (written || WriteOpenFile(file, *old)) {
        AfxDeleteFile(copy);
    }
    return written;
}

// The normal way: a new file beside the target, which then takes its place. The new file is
// gone afterwards unless it did.
CFileStep ReplaceThroughNewFile(const CString& path, const std::string& bytes) {
    AfxMarkSideFilesInUse();
    CTemporaryFile temporary(path);
    CFileStep outcome = AfxWriteNewFile(temporary.Path(), bytes);
    if (outcome == CFileStep::Done) {
        outcome = PutInPlaceWithTries(temporary.Path(), path);
    }
    if (outcome == CFileStep::Done) {
        temporary.Dismiss();
    }
    return outcome;
}

} // namespace

BOOL AfxReplaceFile(const CString& path, const std::string& bytes) {
    if (!AfxIsReplaceable(path)) {
        return FALSE;
    }
    // A link is written in place, as editors write links (vim's "backupcopy=auto"): the file
    // it names keeps its folder, its other names and its identity, and nothing is moved out of
    // its folder or made beside it. Replacing beside the final file instead would keep a
    // symbolic link whole, but it would still split a file with two names, and it would leave
    // its side files in a folder that the next start does not look into. The price of writing
    // in place is a moment in which the file holds part of each text: the copy of the old text
    // beside the link bridges it, at the cost of writing the file twice and, for that moment,
    // a file beside the link; and a file that another program holds is not waited for.
    if (AfxIsLinked(path)) {
        return WriteLinkedFile(path, bytes) ? TRUE : FALSE;
    }
    const CFileStep outcome = ReplaceThroughNewFile(path, bytes);
    if (outcome == CFileStep::Done) {
        return TRUE;
    }
    // The folder takes no new files, or the system keeps refusing the new file the target's
    // place: the player may still change the file itself, as the game's own tools do. A full
    // disk, a file held for longer or any other failure leaves the target as it was.
    return outcome == CFileStep::Denied && AfxWriteInPlace(path, bytes) ? TRUE : FALSE;
}

bool AfxWriteInPlace(const CString& path, const std::string& bytes) {
    CFileInPlace file;
    return file.Open(path) && WriteOpenFile(file, bytes);
}
