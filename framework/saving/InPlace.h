#pragma once

#include "framework/CString.h"
#include "framework/FileSystem.h"

#include <string>
#include <vector>

// Writes a file open where it stands: every byte, the end set and a flush. The part beyond the
// length that the file had when it was opened goes first, so that a disk without room for it
// refuses before a byte of the old text has changed, and the file is then cut back to that length.
bool WriteOpenFile(CFileInPlace& file, const std::string& bytes);

// What a file written where it stands holds, read back once its bytes were flushed.
enum class CHeldText { NewText, OldText, Neither };

// Writes a file open where it stands and reads it back: only a file that then holds exactly the
// new text counts as written. Where the write fails, or the file holds anything else (a length
// reported set but not set), the old text is written back and read back in its turn.
CHeldText Overwrite(CFileInPlace& file, const CString& path, const std::string& bytes,
                    const std::string& old);

// An existing file written where it stands (a link, or a file that the system will not let the
// new text replace), a complete copy of its old text kept meanwhile beside it, or in the player's
// own folder where its folder takes no new file, so that a write cut short can be undone at the
// next start. Without room for a copy anywhere, the file is not written.
bool WriteWhereItStands(const CString& path, const std::string& bytes);

// The copies of older texts of the target that dead launches left: a launch cut short while
// it wrote the file where it stands, or one that could not let its copy go.
std::vector<CString> DeadCopiesOf(const CString& target);

// Writes a file where it stands whose old text dead launches' copies hold (the file itself may
// hold part of each text): the first copy is this write's copy of the old text, and every one
// of them goes once the file holds a whole text.
bool WriteWithDeadCopies(const CString& path, const std::string& bytes,
                         const std::vector<CString>& copies);
