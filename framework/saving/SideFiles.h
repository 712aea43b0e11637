#pragma once

#include "framework/CString.h"

#include <optional>
#include <vector>

// The files that saving makes for a target, named after the target, their kind and the process
// that made them. A launch cut short (a power cut, the launcher ended from the task manager, Wine
// crashing) may leave any of them behind, the target moved aside included.
enum class CSideFile {
    Old,  // "<target>.old~<process id>": the target, moved aside by the system's replacing
    Copy, // "<target>.copy~<process id>": a whole copy of the old text of a target overwritten
    Tmp,  // "<target>.tmp~<process id>": a new text, to replace the target or become a copy
};
// They lie beside the target; where the target's folder takes no new files, the copy and the new
// text that becomes it lie in the player's own folder of the launcher in the application data,
// named "<target's name>.<checksum of the target's path>.copy~<process id>" (and ".tmp~"), so
// that the next start finds them for that target and no other.

// The name of a side file of this process beside the target.
CString SideFileName(const CString& target, CSideFile kind);
// The name of a side file of this process in the player's own folder; none where the player has
// no folder for application data.
std::optional<CString> SideFileInPlayersOwnFolder(const CString& target, CSideFile kind);

// Makes the player's own folder of the launcher where it is missing; whether it stands.
bool MakePlayersOwnFolder();

struct CSideFileFound {
    CString path;
    CSideFile kind;
    DWORD writer; // the process id that ends its name
};

// The side files of the target in both places, of any process: the targets moved aside first,
// then copies of old texts, then new texts. Only names of exactly their shape count:
// "options.xml.old", "options.xml.old~36.xml" or "options.xml.old~036" are the player's.
// Where the target is one of files saved together (CFilesSavedTogether), its first look takes
// what their listing found.
std::vector<CSideFileFound> FindSideFiles(const CString& target);

// Whether the launcher that made a side file runs now. A process id alone proves nothing: Wine
// gives the same small ids again after every restart, and Windows reuses them too. What counts
// is the writer's mark, which lives exactly as long as the writer. This process's own side files
// of a target are a dead process's until it makes one itself.
bool WriterRuns(DWORD writer);

// Whether a file or folder stands under this name, as the system shows it.
bool Exists(const CString& path);

// A new text for a target, deleted when this object goes unless it is kept: it has taken the
// target's place or another name.
class CTmpFile {
public:
    explicit CTmpFile(CString path) : m_path(std::move(path)) {}
    ~CTmpFile();
    CTmpFile(const CTmpFile&) = delete;
    CTmpFile& operator=(const CTmpFile&) = delete;

    const CString& Path() const { return m_path; }
    // The file has moved on: nothing is left to delete.
    void Keep() { m_kept = true; }

private:
    CString m_path;
    bool m_kept = false;
};
