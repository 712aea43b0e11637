#include "framework/saving/Overwrite.h"

#include "framework/saving/Saving.h"
#include "framework/saving/SideFiles.h"
#include "framework/saving/Tries.h"

#include <algorithm>

namespace {

// Writes an open file with exactly these bytes: every byte, the end set and a flush. The part
// beyond the length that the file had when it was opened goes first, so that a disk without room
// for it refuses before a byte of the old text has changed, and the file is then cut back to that
// length. Whether every step said it was done.
bool OverwriteOpenFile(CFileToOverwrite& file, const std::string& bytes) {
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

bool Holds(const CString& path, const std::string& bytes) {
    const std::optional<std::string> held = AfxReadFile(path);
    return held && *held == bytes;
}

// Makes a whole copy of the old text under the copy's name: a new text first, flushed, which then
// takes the copy's name, so that a copy under its own name is always whole.
CFileStep MakeCopyAt(const CString& tmpName, const CString& copy, const std::string& old) {
    CTmpFile tmp(tmpName);
    const CFileStep made = AfxWriteNewFile(tmp.Path(), old);
    if (made != CFileStep::Done) {
        return made;
    }
    const CFileStep moved = AfxMoveToFreePath(tmp.Path(), copy);
    if (moved == CFileStep::Done) {
        tmp.Keep();
    }
    return moved;
}

// A whole copy of the old text beside the target, or, where its folder takes no new file, in the
// player's own folder; where the copy is, or nothing where neither place takes it.
std::optional<CString> MakeCopyOfOldText(const CString& path, const std::string& old) {
    const CString beside = SideFileName(path, CSideFile::Copy);
    const CFileStep made = MakeCopyAt(SideFileName(path, CSideFile::Tmp), beside, old);
    if (made == CFileStep::Done) {
        return beside;
    }
    const auto tmp = SideFileInPlayersOwnFolder(path, CSideFile::Tmp);
    const auto copy = SideFileInPlayersOwnFolder(path, CSideFile::Copy);
    if (made != CFileStep::Denied || !tmp || !copy || !MakePlayersOwnFolder() ||
        MakeCopyAt(*tmp, *copy, old) != CFileStep::Done) {
        return std::nullopt;
    }
    return copy;
}

// Deletes the copies of a text; whether none of them is left.
bool DeleteCopies(const std::vector<CString>& copies) {
    bool gone = true;
    for (const CString& copy : copies) {
        gone = DeleteOutdated(copy) && gone;
    }
    return gone;
}

// Overwrites the open file whose old text the copies hold. The write counts only once no copy
// of an older text is left: one that stayed would put that text back at the next start. So
// where a copy cannot go, the old text goes back into the file, and the file is not written.
// Where the file ends up holding neither text, every copy stays for the next start to put back.
bool OverwriteKeepingCopies(CFileToOverwrite& file, const CString& path, const std::string& bytes,
                            const std::string& old, const std::vector<CString>& copies) {
    const CHeldText held = Overwrite(file, path, bytes, old);
    if (held == CHeldText::Neither) {
        return false;
    }
    if (DeleteCopies(copies)) {
        return held == CHeldText::NewText;
    }
    if (held == CHeldText::NewText && Overwrite(file, path, old, old) == CHeldText::OldText) {
        DeleteCopies(copies);
    }
    return false;
}

} // namespace

std::optional<std::string> OpenAndRead(CFileToOverwrite& file, const CString& path) {
    if (!file.Open(path)) {
        return std::nullopt;
    }
    return AfxReadFile(path);
}

CHeldText Overwrite(CFileToOverwrite& file, const CString& path, const std::string& bytes,
                    const std::string& old) {
    if (OverwriteOpenFile(file, bytes) && Holds(path, bytes)) {
        return CHeldText::NewText;
    }
    return OverwriteOpenFile(file, old) && Holds(path, old) ? CHeldText::OldText
                                                            : CHeldText::Neither;
}

bool OverwriteWithCopy(const CString& path, const std::string& bytes) {
    CFileToOverwrite file;
    const std::optional<std::string> old = OpenAndRead(file, path);
    if (!old) {
        return false;
    }
    const std::optional<CString> copy = MakeCopyOfOldText(path, *old);
    return copy && OverwriteKeepingCopies(file, path, bytes, *old, {*copy});
}

std::vector<CString> DeadCopiesOf(const CString& target) {
    std::vector<CString> copies;
    for (const CSideFileFound& found : FindSideFiles(target)) {
        if (found.kind == CSideFile::Copy && !WriterRuns(found.writer)) {
            copies.push_back(found.path);
        }
    }
    return copies;
}

bool OverwriteWithDeadCopies(const CString& path, const std::string& bytes,
                             const std::vector<CString>& copies) {
    const std::optional<std::string> old = AfxReadFile(copies.front());
    CFileToOverwrite file;
    if (!old || !file.Open(path)) {
        return false;
    }
    return OverwriteKeepingCopies(file, path, bytes, *old, copies);
}
