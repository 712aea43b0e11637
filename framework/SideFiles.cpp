#include "framework/SideFiles.h"

#include "framework/Process.h"
#include "framework/ReplaceFile.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace {

const char* KindName(CSideFile kind) {
    switch (kind) {
    case CSideFile::NewText:
        return "tmp";
    case CSideFile::MovedAside:
        return "old";
    case CSideFile::OldCopy:
        return "copy";
    }
    return "";
}

// Names are compared as the file system compares them: without regard to the case of letters.
bool SameName(std::string_view left, std::string_view right) {
    const auto lower = [](char ch) {
        return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    };
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (lower(left[i]) != lower(right[i])) {
            return false;
        }
    }
    return true;
}

// The process id that ends a side file's name: decimal digits only, as AfxSideFileName writes
// it; nothing for any other ending.
std::optional<DWORD> WriterId(std::string_view digits) {
    DWORD id = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, id);
    if (digits.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return id;
}

struct CLeftover {
    CString path;
    CSideFile kind;
    DWORD writer;
};

// A file beside the target, when it is one of the launcher's side files of that target.
std::optional<CLeftover> SideFileOf(const CString& target, const CString& name) {
    const std::string& path = target.Bytes();
    const std::size_t separator = path.find_last_of("\\/");
    const std::string folder = separator == std::string::npos ? "" : path.substr(0, separator + 1);
    const std::string_view targetName = std::string_view(path).substr(folder.size());
    const std::string_view found = name.Bytes();
    for (const CSideFile kind : {CSideFile::NewText, CSideFile::MovedAside, CSideFile::OldCopy}) {
        const std::string middle = std::string(".") + KindName(kind) + "~";
        const std::size_t stem = targetName.size() + middle.size();
        if (found.size() <= stem || !SameName(found.substr(0, targetName.size()), targetName) ||
            !SameName(found.substr(targetName.size(), middle.size()), middle)) {
            continue;
        }
        if (const auto writer = WriterId(found.substr(stem))) {
            return CLeftover{CString(folder + name.Bytes()), kind, *writer};
        }
    }
    return std::nullopt;
}

// Whether another launcher that runs now made the side file. A process id alone proves
// nothing: Wine gives the same small ids again after every restart, and Windows reuses them
// too. What counts is the writer's mark, which lives exactly as long as the writer. This
// process has made no side file of a target before mending it, so one with its own id is a
// dead process's.
bool InUse(const CLeftover& leftover) {
    return leftover.writer != AfxGetCurrentProcessId() && AfxSideFilesInUse(leftover.writer);
}

// Writes the old text of a copy back into the target where it stands, and then lets the copy go.
// Never the other way round: the copy does not take the target's name, which would put a plain
// file where the player's link was (Wine shows a link whose file is out of reach as nothing).
void PutBack(const CString& copy, const CString& target) {
    const std::optional<std::string> text = AfxReadFile(copy);
    if (text && AfxWriteInPlace(target, *text)) {
        AfxDeleteFile(copy);
    }
}

} // namespace

CString AfxSideFileName(const CString& target, CSideFile kind) {
    return CString(target.Bytes() + "." + KindName(kind) + "~" +
                   std::to_string(AfxGetCurrentProcessId()));
}

void AfxMendReplacedFile(const CString& target) {
    // Marked before anything is looked at, so that a launcher started at the same moment
    // leaves alone whatever this one makes from now on.
    AfxMarkSideFilesInUse();
    std::vector<CLeftover> leftovers;
    for (const CString& name : AfxFindFilesStartingWith(target)) {
        if (auto leftover = SideFileOf(target, name)) {
            leftovers.push_back(*leftover);
        }
    }
    // A target moved aside comes back first. Where the new text that was to take its place
    // survives too, complete or not, the old text wins: the launch that wrote the new one
    // never got as far as starting the game, its text cannot be told complete from its bytes
    // alone, and the old one is whole and what the player had. The next launch writes the
    // player's choices again anyway.
    // A linked target written in place, cut short, may hold part of each text: the old one
    // goes back into the file that the link names, for the same reason.
    for (const CLeftover& leftover : leftovers) {
        if (leftover.kind == CSideFile::MovedAside && !InUse(leftover)) {
            AfxMoveToFreePath(leftover.path, target);
        } else if (leftover.kind == CSideFile::OldCopy && !InUse(leftover)) {
            PutBack(leftover.path, target);
        }
    }
    // Then whatever is left of dead writers goes: a target that has taken its name back has
    // nothing left here, and a file moved aside where the target stands again (the replacing
    // was done, or something else wrote the file since) is only an outdated copy.
    for (const CLeftover& leftover : leftovers) {
        if (leftover.kind != CSideFile::OldCopy && !InUse(leftover)) {
            AfxDeleteFile(leftover.path);
        }
    }
}
