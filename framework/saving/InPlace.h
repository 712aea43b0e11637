#pragma once

#include "framework/CString.h"
#include "framework/FileSystem.h"

#include <string>

// Writes a file open where it stands: every byte, the end set and a flush. The part beyond the
// length that the file had when it was opened goes first, so that a disk without room for it
// refuses before a byte of the old text has changed, and the file is then cut back to that length.
bool WriteOpenFile(CFileInPlace& file, const std::string& bytes);

// Writes an existing file where it stands with exactly these bytes: one open, every byte, the end
// set and a flush, the part beyond the old end first. Should a write fail part way, the old text
// goes back at once; but a write cut short in the middle leaves part of each text.
bool WriteInPlace(const CString& path, const std::string& bytes);

// An existing file written where it stands (a link, or a file that the system will not let the
// new text replace), its old text kept complete beside it meanwhile where the folder takes that
// copy, so that a write cut short can be undone at the next start.
bool WriteWhereItStands(const CString& path, const std::string& bytes);
