#pragma once

#include "framework/CString.h"
#include "framework/FileSystem.h"

#include <string>

// Writes a file open where it stands: every byte, the end set and a flush. The part beyond the
// length that the file had when it was opened goes first, so that a disk without room for it
// refuses before a byte of the old text has changed, and the file is then cut back to that length.
bool WriteOpenFile(CFileInPlace& file, const std::string& bytes);

// A linked file written where it stands, its old text kept complete beside the link meanwhile
// where the folder takes a copy.
bool WriteLinkedFile(const CString& path, const std::string& bytes);
