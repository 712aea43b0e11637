#include "framework/saving/SideFiles.h"

#include "framework/FileSystem.h"
#include "framework/Process.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

const char* KindName(CSideFile kind) {
    switch (kind) {
    case CSideFile::Old:
        return "old";
    case CSideFile::Copy:
        return "copy";
    case CSideFile::Tmp:
        return "tmp";
    }
    return "";
}

char Lower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Names are compared as the file system compares them: without regard to the case of letters.
bool SameName(std::string_view left, std::string_view right) {
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(),
                      [](char a, char b) { return Lower(a) == Lower(b); });
}

// The process id that ends a side file's name, exactly as SideFileName writes it: decimal
// digits without a leading zero, never 0; nothing for any other ending.
std::optional<DWORD> WriterId(std::string_view digits) {
    DWORD id = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, id);
    if (digits.empty() || digits.front() == '0' || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return id;
}

// The folder of a path, with its separator; empty for a bare name.
std::string FolderOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? "" : path.substr(0, separator + 1);
}

// The player's own folder of the launcher, with its separator; empty where there is none.
std::string PlayersOwnFolder() {
    const CString appData = AfxGetAppDataFolder();
    return appData.IsEmpty() ? "" : appData.Bytes() + "\\Velkan Launcher\\";
}

// A checksum of the target's path as the system compares paths (FNV-1a over its bytes, letters
// in one case), so that targets of two game folders never share a copy.
std::string PathChecksum(const std::string& path) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char ch : path) {
        hash = (hash ^ static_cast<unsigned char>(Lower(ch))) * 1099511628211ULL;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

// What the names of the target's side files in the player's own folder begin with, before
// ".<kind>~<id>"; none where the player has no folder of their own.
std::optional<std::string> PlayersOwnStem(const CString& target) {
    const std::string folder = PlayersOwnFolder();
    if (folder.empty()) {
        return std::nullopt;
    }
    const std::string& path = target.Bytes();
    return folder + path.substr(FolderOf(path).size()) + "." + PathChecksum(path);
}

// The name of this process's side file of that kind after a stem.
CString NameAfter(const std::string& stem, CSideFile kind) {
    return CString(stem + "." + KindName(kind) + "~" + std::to_string(AfxGetCurrentProcessId()));
}

// The side files of a stem in its folder, in the order the folder lists them.
void FindUnder(const std::string& stem, std::vector<CSideFileFound>& found) {
    const std::string folder = FolderOf(stem);
    const std::string_view stemName = std::string_view(stem).substr(folder.size());
    CFileFind finder;
    // The system also finds names whose short form begins so: each name is checked in full.
    for (BOOL more = finder.FindFile(CString(stem + "*")); more;) {
        more = finder.FindNextFile();
        const std::string name = finder.GetFileName().Bytes();
        if (finder.IsDirectory() || name.size() <= stemName.size() ||
            !SameName(std::string_view(name).substr(0, stemName.size()), stemName)) {
            continue;
        }
        const std::string_view rest = std::string_view(name).substr(stemName.size());
        for (const CSideFile kind : {CSideFile::Old, CSideFile::Copy, CSideFile::Tmp}) {
            const std::string middle = std::string(".") + KindName(kind) + "~";
            if (rest.size() <= middle.size() || !SameName(rest.substr(0, middle.size()), middle)) {
                continue;
            }
            if (const auto writer = WriterId(rest.substr(middle.size()))) {
                found.push_back({CString(folder + name), kind, *writer});
            }
        }
    }
}

} // namespace

CString SideFileName(const CString& target, CSideFile kind) {
    return NameAfter(target.Bytes(), kind);
}

std::optional<CString> SideFileInPlayersOwnFolder(const CString& target, CSideFile kind) {
    const auto stem = PlayersOwnStem(target);
    return stem ? std::optional<CString>(NameAfter(*stem, kind)) : std::nullopt;
}

bool MakePlayersOwnFolder() {
    const std::string folder = PlayersOwnFolder();
    return !folder.empty() &&
           AfxMakeFolder(CString(folder.substr(0, folder.size() - 1))) == CFileStep::Done;
}

std::vector<CSideFileFound> FindSideFiles(const CString& target) {
    std::vector<CSideFileFound> found;
    FindUnder(target.Bytes(), found);
    if (const auto stem = PlayersOwnStem(target)) {
        FindUnder(*stem, found);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const CSideFileFound& left, const CSideFileFound& right) {
                         return left.kind < right.kind;
                     });
    return found;
}

bool WriterRuns(DWORD writer) {
    return writer != AfxGetCurrentProcessId() && AfxSideFilesInUse(writer);
}

bool Exists(const CString& path) {
    CFileFind finder;
    return finder.FindFile(path) != FALSE;
}

CTmpFile::~CTmpFile() {
    if (!m_kept) {
        AfxDeleteFile(m_path);
    }
}
