#include "framework/saving/SideFiles.h"

#include "framework/FileSystem.h"
#include "framework/Process.h"

#include <algorithm>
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

// The process id that ends a side file's name: decimal digits only, as SideFileName writes it;
// nothing for any other ending.
std::optional<DWORD> WriterId(std::string_view digits) {
    DWORD id = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, id);
    if (digits.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return id;
}

// A name found beside the target, when it is one of the side files of that target.
std::optional<CSideFileFound> SideFileOf(const std::string& folder, std::string_view targetName,
                                         const CString& name) {
    const std::string_view found = name.Bytes();
    for (const CSideFile kind : {CSideFile::NewText, CSideFile::MovedAside, CSideFile::OldCopy}) {
        const std::string middle = std::string(".") + KindName(kind) + "~";
        const std::size_t stem = targetName.size() + middle.size();
        if (found.size() <= stem || !SameName(found.substr(0, targetName.size()), targetName) ||
            !SameName(found.substr(targetName.size(), middle.size()), middle)) {
            continue;
        }
        if (const auto writer = WriterId(found.substr(stem))) {
            return CSideFileFound{CString(folder + name.Bytes()), kind, *writer};
        }
    }
    return std::nullopt;
}

} // namespace

CString SideFileName(const CString& target, CSideFile kind) {
    return CString(target.Bytes() + "." + KindName(kind) + "~" +
                   std::to_string(AfxGetCurrentProcessId()));
}

std::vector<CSideFileFound> FindSideFiles(const CString& target) {
    const std::string& path = target.Bytes();
    const std::size_t separator = path.find_last_of("\\/");
    const std::string folder = separator == std::string::npos ? "" : path.substr(0, separator + 1);
    const std::string_view targetName = std::string_view(path).substr(folder.size());
    std::vector<CSideFileFound> found;
    CFileFind finder;
    // The system also finds names whose short form begins so: each name is checked in full.
    for (BOOL more = finder.FindFile(target + "*"); more;) {
        more = finder.FindNextFile();
        if (finder.IsDirectory()) {
            continue;
        }
        if (auto sideFile = SideFileOf(folder, targetName, finder.GetFileName())) {
            found.push_back(*sideFile);
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const CSideFileFound& left, const CSideFileFound& right) {
                         return left.kind < right.kind;
                     });
    return found;
}

bool Exists(const CString& path) {
    CFileFind finder;
    return finder.FindFile(path) != FALSE;
}

CNewTextFile::~CNewTextFile() {
    if (!m_kept) {
        AfxDeleteFile(m_path);
    }
}
