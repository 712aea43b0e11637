#pragma once

#include "framework/CString.h"

#include <string>

// Replaces the file at an ANSI path with exactly these bytes, whole or not at all: the
// bytes go to a temporary file in the same folder, which then takes the target's place in
// one step. An existing target keeps its attributes (the read-only one aside, which makes
// the call fail), and on Windows its access rights and creation time too.
// While another program holds the target without sharing it (a virus scanner, the game, an
// editor), the last step is tried AFX_REPLACE_ATTEMPTS times, AFX_REPLACE_RETRY_DELAY
// milliseconds apart. FALSE, with the target as it was and no temporary file left, when the
// folder is missing, the target carries the read-only attribute, or writing or replacing
// fails.
BOOL AfxReplaceFile(const CString& path, const std::string& bytes);

constexpr int AFX_REPLACE_ATTEMPTS = 6;
constexpr DWORD AFX_REPLACE_RETRY_DELAY = 200;

// The platform's steps of a replacement.
// Whether a file may take this path's place: nothing is there, or a file without the read-only
// attribute (a folder is nothing to wait for).
bool AfxIsReplaceable(const CString& path); // backend
// Makes a new file with exactly these bytes, flushed to the disk and closed.
bool AfxWriteNewFile(const CString& path, const std::string& bytes); // backend
enum class CPlaceResult { Done, Held, Failed };
// One try at putting a file in the target's place in one step, the target's attributes kept.
// Held while another program holds the target without sharing it.
CPlaceResult AfxPutInPlace(const CString& file, const CString& target); // backend
void AfxDeleteFile(const CString& path);                                // backend
