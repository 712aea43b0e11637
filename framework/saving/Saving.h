#pragma once

#include "framework/CString.h"

#include <memory>
#include <string>
#include <vector>

// Saving a file so that the player's text is never lost, whatever step fails and wherever the
// program or the power stops: built on the steps of framework/FileSystem.h, and used by the
// launcher alone.
//
// The rules that every way of saving here keeps:
// - A file that holds a complete text that the player had (the target moved aside by the
//   system's replacing, the copy of the old text of a file overwritten) goes only
//   after the step that makes it redundant has been seen to succeed: the text is back under the
//   target's name, or the new text has taken its place. Where that step fails, the file stays,
//   and the next start mends it (AfxMendReplacedFile).
// - A whole write stands: no later start puts an older text back. A file overwritten where it
//   stands counts as written only once the file, flushed and read back, holds exactly the new text
//   and no copy of an older text is left; a copy that cannot go makes the write put the old text
//   back and fail, so that the file and its copy always agree.
// - Whatever a later step relies on is flushed before that step: a power cut loses what was
//   not.

constexpr int AFX_REPLACE_ATTEMPTS = 6;
constexpr DWORD AFX_REPLACE_RETRY_DELAY = 200;

// Replaces the file at an ANSI path with exactly these bytes. The normal way is whole or not at
// all: the bytes go to a new file in the same folder, which then takes the target's place in one
// step, keeping the target's attributes (and on Windows its access rights and creation time).
// While another program holds the target (a virus scanner, the game, an editor), that step is
// tried AFX_REPLACE_ATTEMPTS times, AFX_REPLACE_RETRY_DELAY milliseconds apart.
//
// Players may change the game's files without being allowed to add files to its folders (an
// installation shared between accounts, or an installer that opened only its own files to
// users). There the new file cannot be made, or the system keeps refusing it the target's place,
// and then an existing target that opens for writing is overwritten where it stands instead, its
// old text kept meanwhile beside it, or in the player's own folder of the launcher (in the
// application data) where the folder takes no copy either. Without room for a copy anywhere, the
// file is not written.
//
// A launcher that cannot mark its side files as its own (AfxMarkSideFilesInUse) writes nothing:
// another launcher would take its side files for a dead launch's and mend them while it writes,
// and without them no file would be whole or nothing.
//
// A target that is a link (AfxIsLinked) is overwritten where it points: the file it names gets the
// new bytes, and the link and every other name of that file stay. Its old text is kept complete
// beside the link meanwhile, so that a write cut short can be undone. A link whose file is out
// of reach stays the link: nothing takes its name.
//
// A target with a dead launch's copy of an older text beside it (its write was cut short, and
// the copy could not go back) is overwritten with that copy as its copy, which then
// goes with the others.
//
// FALSE, with the target as it was, when the folder is missing, the target carries the
// read-only attribute or may not be changed, the disk is full, another program holds the target
// for longer, or writing fails otherwise.
BOOL AfxReplaceFile(const CString& path, const std::string& bytes);

// Makes a saved file whole again after a saving that was cut short, before anything reads it:
// the target that a dead writer moved aside comes back under its own name when nothing has taken
// that name, a linked target gets its old text back from a dead writer's copy, and every other
// side file of a dead writer goes. Side files of another launcher that runs now are left as they
// are; a player's own files beside the target ("options.xml.old") are never touched.
//
// The path that holds the player's whole text afterwards: the target, or, while a moved-aside
// text cannot come back (another program holds it, the folder refuses it), the file beside it
// that holds it, from which the settings are then read and carried on.
CString AfxMendReplacedFile(const CString& target);

// The files that one mending or one launch saves, one after another. While this object lives,
// the first saving of each of them (AfxMendReplacedFile, AfxReplaceFile) takes its side files
// from one listing, made here, of each folder that holds any of them and of the player's own
// folder, instead of listing both places for each file; any later saving of the same file lists
// them anew.
class CFilesSavedTogether {
public:
    explicit CFilesSavedTogether(const std::vector<CString>& targets);
    ~CFilesSavedTogether();
    CFilesSavedTogether(const CFilesSavedTogether&) = delete;
    CFilesSavedTogether& operator=(const CFilesSavedTogether&) = delete;

    // What the listing found, for the saving module alone.
    struct Listed;

private:
    std::unique_ptr<Listed> m_listed;
};
