#pragma once

#include "framework/CString.h"

#include <optional>
#include <vector>

// The files that saving makes for a target, named after the target and the process that made
// them: "<target>.tmp~<process id>", a new text that is to take the target's place or become a
// copy; "<target>.old~<process id>", the target that the system's replacing moves aside on the
// way; and "<target>.copy~<process id>", a complete copy of the old text of a target written
// where it stands. A launch cut short (a power cut, the launcher ended from the task manager,
// Wine crashing) may leave any of them behind, the target moved aside included.
//
// Where the target's folder takes no new files, the copy and the new text that becomes it are
// kept in the player's own folder of the launcher in the application data instead, named
// "<target's name>.<checksum of the target's path>.copy~<process id>" (and ".tmp~"), so that
// the next start finds them for that target and no other.
enum class CSideFile { MovedAside, OldCopy, NewText };
enum class CSideFolder { BesideTarget, PlayersOwn };

// The name of a side file of this process; none where the player has no folder of their own.
std::optional<CString> SideFileName(const CString& target, CSideFile kind,
                                    CSideFolder where = CSideFolder::BesideTarget);

// The player's own folder of the launcher, made where it is missing; none where it cannot be.
bool MakePlayersOwnFolder();

struct CSideFileFound {
    CString path;
    CSideFile kind;
    DWORD writer; // the process id that ends its name
};

// The side files of the target in both places, of any process: the targets moved aside first,
// then copies of old texts, then new texts. Only names of exactly their shape count:
// "options.xml.old", "options.xml.old~36.xml" or "options.xml.old~036" are the player's.
std::vector<CSideFileFound> FindSideFiles(const CString& target);

// Whether the launcher that made a side file runs now. A process id alone proves nothing: Wine
// gives the same small ids again after every restart, and Windows reuses them too. What counts
// is the writer's mark, which lives exactly as long as the writer. This process's own side files
// of a target are a dead process's until it makes one itself.
bool WriterRuns(DWORD writer);

// Whether a file or folder stands under this name, as the system shows it.
bool Exists(const CString& path);

// A new file for a target that is deleted when this object goes, unless it is kept: it has
// taken the target's place or another name.
class CNewTextFile {
public:
    explicit CNewTextFile(CString path) : m_path(std::move(path)) {}
    ~CNewTextFile();
    CNewTextFile(const CNewTextFile&) = delete;
    CNewTextFile& operator=(const CNewTextFile&) = delete;

    const CString& Path() const { return m_path; }
    // The file has moved on: nothing is left to delete.
    void Keep() { m_kept = true; }

private:
    CString m_path;
    bool m_kept = false;
};
