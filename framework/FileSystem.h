#pragma once

#include "framework/CString.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The steps that the program takes on files and folders, one declaration each, every one of
// them implemented by the backend: the system's own calls on Windows, the simulated disk of the
// headless build. Paths are ANSI paths as the program writes them. Nothing here knows what a
// file is for; keeping the player's text safe is the saving module's work (framework/saving/).

// What came of one step: done; another program holds the file for now (Held); the system
// refuses access (Denied); or it failed for another reason.
enum class CFileStep { Done, Held, Denied, Failed };

// The whole content of a file; nothing when it cannot be read.
std::optional<std::string> AfxReadFile(const CString& path);
// Makes a new file with exactly these bytes, flushed to the disk and closed; a file of that name
// is overwritten. Denied when the folder takes no new files. A failure may leave part of the
// bytes in the file.
CFileStep AfxWriteNewFile(const CString& path, const std::string& bytes);
// One try of the system's replacing: the file takes the target's place in one step, the target's
// attributes kept (and on Windows its access rights and creation time), and an existing target
// goes to the backup path on the way; where nothing is, the file moves there as
// AfxMoveToFreePath moves it. On failure the target may still be at the backup path, and a file
// may be left there.
CFileStep AfxSystemReplace(const CString& file, const CString& target, const CString& backup);
// Moves a file to a path where nothing is, not even a link whose file is out of reach; where
// something is, nothing moves and the step fails.
CFileStep AfxMoveToFreePath(const CString& from, const CString& to);
// Whether the file is gone: deleted now, or not there.
bool AfxDeleteFile(const CString& path);
// Makes a folder in an existing one; done where it stands already.
CFileStep AfxMakeFolder(const CString& path);
// The player's own folder for application data on this machine (Local Settings\Application Data
// on Windows XP, AppData\Local from Vista on), without a backslash at its end; empty where the
// system names none.
CString AfxGetAppDataFolder();

// Whether a file may take this path's place: nothing is there, or a file without the read-only
// attribute that the user may change (one that another program holds for now counts; a folder
// is nothing to wait for).
bool AfxIsReplaceable(const CString& path);
// Whether the file at this path is a link that the player made: a symbolic link or a junction
// of the file itself (a link of a folder on the way does not count), or a file with more than
// one name. Another kind of reparse point (a file of a cloud folder, a deduplicated file) is an
// ordinary file. The system's replacing would break a link: it renames names, not the file that
// a link names. False when there is no file.
bool AfxIsLinked(const CString& path);

// An existing file open to be overwritten where it stands, sharing reading and writing with other
// programs; closed when the object goes.
class CFileToOverwrite {
public:
    CFileToOverwrite();
    ~CFileToOverwrite();
    CFileToOverwrite(const CFileToOverwrite&) = delete;
    CFileToOverwrite& operator=(const CFileToOverwrite&) = delete;

    bool Open(const CString& path);
    // The file's length when it was opened.
    std::uint64_t Size() const;
    bool WriteAt(std::uint64_t offset, std::string_view bytes);
    bool SetLength(std::uint64_t length);
    bool Flush();

private:
    struct File;
    std::unique_ptr<File> m_file; // empty while no file is open
};

// Looks for directory entries by name, as the system finds them: without regard to the case of
// letters, and on Windows by their short names too. A name ending with "*" finds every entry
// whose name begins with what stands before it.
class CFileFind {
public:
    CFileFind();
    ~CFileFind();
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // Starts a search: nonzero when an entry (file or folder) of that name exists.
    BOOL FindFile(const char* name);
    // Moves to the next entry found, the first one after FindFile; zero when it is the last.
    BOOL FindNextFile();
    // The name of the entry moved to, without its folder.
    CString GetFileName() const;
    BOOL IsDirectory() const;
    void Close();

private:
    struct Search;
    std::unique_ptr<Search> m_search; // empty while nothing is found
};

// The short (8.3) form of an existing path (GetShortPathName); the path itself where the system
// keeps no short names, and empty if unknown.
CString AfxGetShortPathName(const char* path);

// Tells every other launcher, for as long as this process lives, that side files with its
// process id are in use: Windows keeps the mark for the whole machine, Wine for its prefix. The
// system ends the mark with the process, whatever way it ends, so that a mark tells a running
// writer apart from a dead one whose id the system gives again. Made once; whether it stands.
bool AfxMarkSideFilesInUse();
// Whether another process marked side files with this process id as in use, and still runs.
bool AfxSideFilesInUse(DWORD processId);
