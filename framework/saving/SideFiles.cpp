#include "framework/saving/SideFiles.h"

#include "framework/FileSystem.h"
#include "framework/Process.h"
#include "framework/saving/Saving.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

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

// The kind and the writer of a side file named after the stem, where the name is one.
std::optional<CSideFileFound> Match(const std::string& folder, const std::string& name,
                                    std::string_view stemName) {
    if (name.size() <= stemName.size() ||
        !SameName(std::string_view(name).substr(0, stemName.size()), stemName)) {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(name).substr(stemName.size());
    for (const CSideFile kind : {CSideFile::Old, CSideFile::Copy, CSideFile::Tmp}) {
        const std::string middle = std::string(".") + KindName(kind) + "~";
        if (rest.size() <= middle.size() || !SameName(rest.substr(0, middle.size()), middle)) {
            continue;
        }
        if (const auto writer = WriterId(rest.substr(middle.size()))) {
            return CSideFileFound{CString(folder + name), kind, *writer};
        }
    }
    return std::nullopt;
}

// Where the side files of one stem go when its folder is listed.
struct CStemFound {
    std::string stemName;
    std::vector<CSideFileFound>* found;
};

// The side files of the stems of one folder, with one listing of it, in the order the folder
// lists them.
void FindInFolder(const std::string& folder, const std::vector<CStemFound>& stems) {
    CFileFind finder;
    for (BOOL more = finder.FindFile(CString(folder + "*")); more;) {
        more = finder.FindNextFile();
        if (finder.IsDirectory()) {
            continue;
        }
        const std::string name = finder.GetFileName().Bytes();
        for (const CStemFound& stem : stems) {
            if (const auto side = Match(folder, name, stem.stemName)) {
                stem.found->push_back(*side);
            }
        }
    }
}

// Old ones first, then copies, then new texts; in each kind beside the target before the
// player's own folder.
void SortByKind(std::vector<CSideFileFound>& found) {
    std::stable_sort(found.begin(), found.end(),
                     [](const CSideFileFound& left, const CSideFileFound& right) {
                         return left.kind < right.kind;
                     });
}

// The side files of each target, with one listing of each folder that holds any of them and one
// of the player's own folder: each target's own stem in its folder, and its stem there.
using CSideFilesOf = std::vector<std::pair<CString, std::vector<CSideFileFound>>>;
CSideFilesOf ListSideFiles(const std::vector<CString>& targets) {
    CSideFilesOf listed;
    listed.reserve(targets.size());
    for (const CString& target : targets) {
        listed.push_back({target, {}});
    }
    std::vector<std::pair<std::string, std::vector<CStemFound>>> folders;
    const auto addStem = [&folders](const std::string& stem, std::vector<CSideFileFound>& found) {
        const std::string folder = FolderOf(stem);
        auto same = std::find_if(folders.begin(), folders.end(),
                                 [&](const auto& other) { return SameName(other.first, folder); });
        if (same == folders.end()) {
            same = folders.insert(folders.end(), {folder, {}});
        }
        same->second.push_back({stem.substr(folder.size()), &found});
    };
    for (auto& [target, found] : listed) {
        addStem(target.Bytes(), found);
    }
    for (auto& [target, found] : listed) {
        if (const auto stem = PlayersOwnStem(target)) {
            addStem(*stem, found);
        }
    }
    for (const auto& [folder, stems] : folders) {
        FindInFolder(folder, stems);
    }
    for (auto& entry : listed) {
        SortByKind(entry.second);
    }
    return listed;
}

// What the files saved together now listed, if any files are.
CFilesSavedTogether::Listed* g_listed = nullptr;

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

struct CFilesSavedTogether::Listed {
    CSideFilesOf targets;
    Listed* outer = nullptr;

    // What the listing found of the target's side files, once; nothing for a target not
    // listed here, or taken already.
    std::optional<std::vector<CSideFileFound>> Take(const CString& target) {
        const auto listed = std::find_if(targets.begin(), targets.end(), [&](const auto& entry) {
            return SameName(entry.first.Bytes(), target.Bytes());
        });
        if (listed == targets.end()) {
            return std::nullopt;
        }
        std::vector<CSideFileFound> found = std::move(listed->second);
        targets.erase(listed);
        return found;
    }
};

std::vector<CSideFileFound> FindSideFiles(const CString& target) {
    if (g_listed != nullptr) {
        if (auto listed = g_listed->Take(target)) {
            return std::move(*listed);
        }
    }
    return std::move(ListSideFiles({target}).front().second);
}

CFilesSavedTogether::CFilesSavedTogether(const std::vector<CString>& targets)
    : m_listed(std::make_unique<Listed>()) {
    // Marked before anything is looked at, as the mending is.
    AfxMarkSideFilesInUse();
    m_listed->targets = ListSideFiles(targets);
    m_listed->outer = std::exchange(g_listed, m_listed.get());
}

CFilesSavedTogether::~CFilesSavedTogether() {
    g_listed = m_listed->outer;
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
