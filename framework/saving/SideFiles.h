#pragma once

#include "framework/CString.h"

#include <vector>

// The files that saving makes beside a target, named after the target and the process that made
// them: "<target>.tmp~<process id>", the new text that is to take the target's place;
// "<target>.old~<process id>", the target that the system's replacing moves aside on the way;
// and "<target>.copy~<process id>", a complete copy of the old text of a linked target while it
// is written in place. A launch cut short (a power cut, the launcher ended from the task manager,
// Wine crashing) may leave any of them behind, the target moved aside included.
enum class CSideFile { MovedAside, OldCopy, NewText };

// The name of a side file of this process beside the target.
CString SideFileName(const CString& target, CSideFile kind);

struct CSideFileFound {
    CString path;
    CSideFile kind;
    DWORD writer; // the process id that ends its name
};

// The side files of the target in its folder, of any process: the targets moved aside first,
// then copies of old texts, then new texts, each kind in the order the folder lists them. Only
// names of exactly their shape count: "options.xml.old" or "options.xml.old~36.xml" are the
// player's.
std::vector<CSideFileFound> FindSideFiles(const CString& target);

// Whether a file or folder stands under this name, as the system shows it.
bool Exists(const CString& path);

// A new file beside the target that is deleted when this object goes, unless it has taken the
// target's place or another name.
class CNewTextFile {
public:
    explicit CNewTextFile(const CString& target)
        : m_path(SideFileName(target, CSideFile::NewText)) {}
    ~CNewTextFile();
    CNewTextFile(const CNewTextFile&) = delete;
    CNewTextFile& operator=(const CNewTextFile&) = delete;

    const CString& Path() const { return m_path; }
    // The file has moved on: nothing is left to delete.
    void Dismiss() { m_kept = true; }

private:
    CString m_path;
    bool m_kept = false;
};
