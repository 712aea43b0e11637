#include "framework/saving/InPlace.h"

#include "framework/saving/Saving.h"
#include "framework/saving/SideFiles.h"
#include "framework/saving/Tries.h"

#include <algorithm>
#include <optional>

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

namespace {

bool Holds(const CString& path, const std::string& bytes) {
    const std::optional<std::string> held = AfxReadFile(path);
    return held && *held == bytes;
}

// A copy made under the name of a new text and then renamed, so that a copy under its own name
// is always whole; where it is, or none where neither place takes it.
std::optional<CString> MakeCopy(const CString& path, const std::string& old) {
    for (const CSideFolder where : {CSideFolder::BesideTarget, CSideFolder::PlayersOwn}) {
        if (where == CSideFolder::PlayersOwn && !MakePlayersOwnFolder()) {
            return std::nullopt;
        }
        const auto newName = SideFileName(path, CSideFile::NewText, where);
        const auto copy = SideFileName(path, CSideFile::OldCopy, where);
        if (!newName || !copy) {
            return std::nullopt;
        }
        CNewTextFile newText(*newName);
        const CFileStep made = AfxWriteNewFile(newText.Path(), old);
        if (made == CFileStep::Denied) {
            continue;
        }
        if (made != CFileStep::Done ||
            AfxMoveToFreePath(newText.Path(), *copy) != CFileStep::Done) {
            return std::nullopt;
        }
        newText.Keep();
        return copy;
    }
    return std::nullopt;
}

// Lets the copies of a text go; whether none of them is left.
bool LetGo(const std::vector<CString>& copies) {
    bool gone = true;
    for (const CString& copy : copies) {
        gone = Delete(copy) && gone;
    }
    return gone;
}

// Writes the open file whose old text the copies hold. The write counts only once no copy of
// an older text is left: one that stayed would put that text back at the next start. So where a
// copy cannot go, the old text goes back into the file, and the file is not written. Where the
// file ends up holding neither text, every copy stays for the next start to put back.
bool WriteWithCopies(CFileInPlace& file, const CString& path, const std::string& bytes,
                     const std::string& old, const std::vector<CString>& copies) {
    const CHeldText held = Overwrite(file, path, bytes, old);
    if (held == CHeldText::Neither) {
        return false;
    }
    if (LetGo(copies)) {
        return held == CHeldText::NewText;
    }
    if (held == CHeldText::NewText && Overwrite(file, path, old, old) == CHeldText::OldText) {
        LetGo(copies);
    }
    return false;
}

} // namespace

CHeldText Overwrite(CFileInPlace& file, const CString& path, const std::string& bytes,
                    const std::string& old) {
    if (WriteOpenFile(file, bytes) && Holds(path, bytes)) {
        return CHeldText::NewText;
    }
    return WriteOpenFile(file, old) && Holds(path, old) ? CHeldText::OldText : CHeldText::Neither;
}

bool WriteWhereItStands(const CString& path, const std::string& bytes) {
    CFileInPlace file;
    if (!file.Open(path)) {
        return false;
    }
    const std::optional<std::string> old = AfxReadFile(path);
    if (!old) {
        return false;
    }
    const std::optional<CString> copy = MakeCopy(path, *old);
    return copy && WriteWithCopies(file, path, bytes, *old, {*copy});
}

std::vector<CString> DeadCopiesOf(const CString& target) {
    std::vector<CString> copies;
    for (const CSideFileFound& found : FindSideFiles(target)) {
        if (found.kind == CSideFile::OldCopy && !WriterRuns(found.writer)) {
            copies.push_back(found.path);
        }
    }
    return copies;
}

bool WriteWithDeadCopies(const CString& path, const std::string& bytes,
                         const std::vector<CString>& copies) {
    const std::optional<std::string> old = AfxReadFile(copies.front());
    CFileInPlace file;
    if (!old || !file.Open(path)) {
        return false;
    }
    return WriteWithCopies(file, path, bytes, *old, copies);
}
