#include "framework/saving/InPlace.h"

#include "framework/saving/Saving.h"
#include "framework/saving/SideFiles.h"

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

// Writes a file open where it stands; should the write fail part way, the old text goes back at
// once, so that a write refused in the middle (a full disk, a flaky drive) leaves the file whole.
bool WriteOrPutBack(CFileInPlace& file, const std::string& bytes, const std::string& old) {
    if (WriteOpenFile(file, bytes)) {
        return true;
    }
    WriteOpenFile(file, old);
    return false;
}

} // namespace

bool WriteInPlace(const CString& path, const std::string& bytes) {
    CFileInPlace file;
    if (!file.Open(path)) {
        return false;
    }
    const std::optional<std::string> old = AfxReadFile(path);
    return old && WriteOrPutBack(file, bytes, *old);
}

// The copy is made under the name of a new text and then renamed, so that a copy under its own
// name is always whole. Should the write fail part way, the old text goes back at once; should
// the launch be cut short, the next start puts it back from the copy (AfxMendReplacedFile). The
// copy goes only once the file holds a whole text again, the new one or the old one. In a folder
// that takes no new files there is no room for the copy, and the file is written in place as any
// file there is.
bool WriteWhereItStands(const CString& path, const std::string& bytes) {
    CFileInPlace file;
    if (!file.Open(path)) {
        return false;
    }
    const std::optional<std::string> old = AfxReadFile(path);
    if (!old) {
        return false;
    }
    const CString copy = SideFileName(path, CSideFile::OldCopy);
    CNewTextFile newText(path);
    const CFileStep made = AfxWriteNewFile(newText.Path(), *old);
    if (made == CFileStep::Denied) {
        return WriteOrPutBack(file, bytes, *old);
    }
    if (made != CFileStep::Done || AfxMoveToFreePath(newText.Path(), copy) != CFileStep::Done) {
        return false;
    }
    newText.Dismiss();
    const bool written = WriteOpenFile(file, bytes);
    if (written || WriteOpenFile(file, *old)) {
        AfxDeleteFile(copy);
    }
    return written;
}
