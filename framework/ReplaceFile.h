#pragma once

#include "framework/CString.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Replaces the file at an ANSI path with exactly these bytes. The normal way is whole or not
// at all: the bytes go to a temporary file in the same folder, which then takes the target's
// place in one step, keeping the target's attributes (and on Windows its access rights and
// creation time). While another program holds the target (a virus scanner, the game, an
// editor), that step is tried AFX_REPLACE_ATTEMPTS times, AFX_REPLACE_RETRY_DELAY
// milliseconds apart. Whatever the system's replacing does on the way, no file of its own or
// of ours is left beside the target, and the old file is never lost.
//
// Players may change the game's files without being allowed to add files to its folders (an
// installation shared between accounts, or an installer that opened only its own files to
// users). There the temporary file cannot be made, or the system keeps refusing it the target's
// place, and then an existing target that opens for writing is written where it stands instead.
//
// A target that is a link, symbolic or hard, is written where it points (see AfxIsLinked): the
// file it names gets the new bytes, and the link and every other name of that file stay. Its old
// text is kept complete beside the link meanwhile, so that a write cut short can be undone.
//
// FALSE, with the target as it was, when the folder is missing, the target carries the
// read-only attribute or may not be changed, the disk is full, another program holds the
// target for longer, or writing fails otherwise.
BOOL AfxReplaceFile(const CString& path, const std::string& bytes);

// Writes an existing file where it stands with exactly these bytes: one open, every byte, the
// end set and a flush, the part beyond the old end first. Not whole or nothing: a write cut
// short in the middle leaves part of each text.
bool AfxWriteInPlace(const CString& path, const std::string& bytes);

constexpr int AFX_REPLACE_ATTEMPTS = 6;
constexpr DWORD AFX_REPLACE_RETRY_DELAY = 200;

// The platform's steps of a replacement.

// What came of one step: done; another program holds the file for now (Held); the system
// refuses access (Denied); or it failed for another reason.
enum class CFileStep { Done, Held, Denied, Failed };

// Whether a file may take this path's place: nothing is there, or a file without the read-only
// attribute that the user may change (one that another program holds for now counts; a folder
// is nothing to wait for).
bool AfxIsReplaceable(const CString& path); // backend
// Whether the file at this path is a link: a symbolic link or another reparse point of the file
// itself (a link of a folder on the way does not count), or a file with more than one name.
// The system's replacing would break such a link: it renames names, not the file that a
// link names. False when there is no file.
bool AfxIsLinked(const CString& path); // backend
// Makes a new file with exactly these bytes, flushed to the disk and closed. Denied when the
// folder takes no new files.
CFileStep AfxWriteNewFile(const CString& path, const std::string& bytes); // backend
// One try of the system's replacing: the file takes the target's place in one step, the
// target's attributes kept; an existing target goes to the backup path on the way. On failure
// the target may still be at the backup path, and a file may be left there.
CFileStep AfxPutInPlace(const CString& file, const CString& target,
                        const CString& backup); // backend
// Moves a file to a path where nothing is; where something is, nothing happens. Whether it moved.
bool AfxMoveToFreePath(const CString& from, const CString& to); // backend
// The whole content of a file; nothing when it cannot be read.
std::optional<std::string> AfxReadFile(const CString& path); // backend
void AfxDeleteFile(const CString& path);                     // backend

// An existing file open for writing where it stands, sharing reading and writing with other
// programs; closed when the object goes.
class CFileInPlace {
public:
    CFileInPlace();
    ~CFileInPlace();
    CFileInPlace(const CFileInPlace&) = delete;
    CFileInPlace& operator=(const CFileInPlace&) = delete;

    bool Open(const CString& path); // backend
    // The file's length when it was opened.
    std::uint64_t Size() const;                                 // backend
    bool WriteAt(std::uint64_t offset, std::string_view bytes); // backend
    bool SetLength(std::uint64_t length);                       // backend
    bool Flush();                                               // backend

private:
    struct File;
    std::unique_ptr<File> m_file; // empty while no file is open
};
