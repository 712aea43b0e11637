#pragma once

#include "framework/CString.h"

#include <vector>

// The files that replacing a file makes beside it, named after the target and the process that
// made them: "<target>.tmp~<process id>", the new text that is to take the target's place, and
// "<target>.old~<process id>", the target that the system's replacing moves aside on the way,
// and "<target>.copy~<process id>", a complete copy of the old text of a linked target while it
// is written in place. A launch cut short (a power cut, the launcher ended from the task
// manager, Wine crashing) may leave any of them behind, the target moved aside included.
enum class CSideFile { NewText, MovedAside, OldCopy };

// The name of a side file of this process beside the target.
CString AfxSideFileName(const CString& target, CSideFile kind);

// Makes a replaced file whole again after a replacing that was cut short: the target that a
// dead writer moved aside comes back under its own name when nothing has taken that name, a
// linked target gets the old text back from a dead writer's copy, and every other side file of
// a dead writer goes. A copy stays while its target cannot be written (a link whose file is out
// of reach for now), so that the old text is not lost. Side files of another launcher that runs now
// are left as they are; a player's own files beside the target ("options.xml.old") are never
// touched.
void AfxMendReplacedFile(const CString& target);

// Tells every other launcher, for as long as this process lives, that side files with its
// process id are in use. The system ends the mark with the process, whatever way it ends, so
// that a mark tells a running writer apart from a dead one whose id the system gives again.
// Made once, before this process makes its first side file.
void AfxMarkSideFilesInUse(); // backend
// Whether another process marked side files with this process id as in use, and still runs.
bool AfxSideFilesInUse(DWORD processId); // backend

// The names of the files in the target's folder whose names begin with the target's name, as
// the system finds them (Windows also matches short names, so not every name begins so).
std::vector<CString> AfxFindFilesStartingWith(const CString& target); // backend
