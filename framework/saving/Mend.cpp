#include "framework/saving/Saving.h"

#include "framework/FileSystem.h"
#include "framework/Process.h"
#include "framework/saving/Overwrite.h"
#include "framework/saving/SideFiles.h"
#include "framework/saving/Tries.h"

#include <optional>

namespace {

// Writes the old text of a copy back into the target where it stands, and lets the copy go once
// the target, read back, holds it. Never the other way round: the copy does not take the
// target's name, which would put a plain file where the player's link was. Whether the copy is
// gone.
bool PutOldTextBack(const CString& copy, const CString& target) {
    const std::optional<std::string> text = AfxReadFile(copy);
    CFileToOverwrite file;
    const std::optional<std::string> now = text ? OpenAndRead(file, target) : std::nullopt;
    // The copy's old text is the new text of this write.
    return now && Overwrite(file, target, *text, *now) == CHeldText::NewText &&
           DeleteOutdated(copy);
}

} // namespace

CString AfxMendReplacedFile(const CString& target) {
    // Marked before anything is looked at, so that a launcher started at the same moment
    // leaves alone whatever this one makes from now on.
    AfxMarkSideFilesInUse();
    // A target moved aside comes back. Where the new text that was to take its place survives
    // too, complete or not, the old text wins: the launch that wrote the new one never got as
    // far as starting the game, its text cannot be told complete from its bytes alone, and the
    // old one is whole and what the player had. The next launch writes the player's choices
    // again anyway. A target written where it stands and cut short may hold part of each text,
    // or have lost its unflushed bytes to a power cut: the old text goes back from its copy,
    // beside it or in the player's own folder, into the file (through its link), for the same
    // reason. A copy of a write that was seen whole is never left to do so: such a write let it
    // go, or put its old text back.
    std::optional<CString> textAside;
    for (const CSideFileFound& found : FindSideFiles(target)) {
        // Decided once for each file: the answer may change while it is mended.
        if (WriterRuns(found.writer)) {
            continue;
        }
        switch (found.kind) {
        case CSideFile::Old:
            // Where the target stands again (the replacing was done, or something wrote the file
            // since), the file moved aside is only an outdated copy.
            if (Exists(target)) {
                AfxDeleteFile(found.path);
            } else if (MoveBack(found.path, target) == CFileStep::Done) {
                textAside.reset();
            } else {
                textAside = found.path;
            }
            break;
        case CSideFile::Copy:
            if (!PutOldTextBack(found.path, target)) {
                textAside = found.path;
            }
            break;
        case CSideFile::Tmp:
            AfxDeleteFile(found.path);
            break;
        }
    }
    return textAside.value_or(target);
}
