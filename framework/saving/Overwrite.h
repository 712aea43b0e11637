#pragma once

#include "framework/CString.h"
#include "framework/FileSystem.h"

#include <optional>
#include <string>
#include <vector>

// Overwriting a file where it stands: for a link, which must stay the link, and for a file that
// the system will not let a new text replace.

// Opens a file to overwrite it and reads the text it holds now; nothing where either fails.
std::optional<std::string> OpenAndRead(CFileToOverwrite& file, const CString& path);

// What an overwritten file holds, read back once its bytes were flushed.
enum class CHeldText { NewText, OldText, Neither };

// Overwrites an open file and reads it back: only a file that then holds exactly the new text
// counts as written. Where the write fails, or the file holds anything else (a length reported
// set but not set), the old text is written back and read back in its turn.
CHeldText Overwrite(CFileToOverwrite& file, const CString& path, const std::string& bytes,
                    const std::string& old);

// Overwrites an existing file, a whole copy of its old text kept meanwhile beside it, or in the
// player's own folder where its folder takes no new file, so that a write cut short can be
// undone at the next start. Without room for a copy anywhere, the file is not written.
bool OverwriteWithCopy(const CString& path, const std::string& bytes);

// The copies of older texts of the target that dead launches left: a launch cut short while it
// overwrote the file, or one that could not delete its copy.
std::vector<CString> DeadCopiesOf(const CString& target);

// Overwrites a file whose old text dead launches' copies hold (the file itself may hold part of
// each text): the first copy is this write's copy of the old text, and every one of them goes
// once the file holds a whole text.
bool OverwriteWithDeadCopies(const CString& path, const std::string& bytes,
                             const std::vector<CString>& copies);
