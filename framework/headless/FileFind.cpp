#include "framework/FileSystem.h"

#include "framework/headless/sim/HostFiles.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <vector>

// The entries found, as Wine finds them: a link whose file is out of reach is no entry at all.
struct CFileFind::Search {
    struct Entry {
        std::string name;
        bool folder;
    };
    std::vector<Entry> found;
    std::size_t next = 0; // the entry that FindNextFile moves to
};

namespace {

// What a name shows: nothing, a file or a folder, as its status after every link says.
std::optional<bool> FolderOrFile(const std::string& path) {
    struct stat entry {};
    if (stat(path.c_str(), &entry) != 0) {
        return std::nullopt;
    }
    return S_ISDIR(entry.st_mode);
}

} // namespace

CFileFind::CFileFind() = default;
CFileFind::~CFileFind() = default;

BOOL CFileFind::FindFile(const char* name) {
    Close();
    const std::string path = headless::detail::HostPath(name != nullptr ? name : "");
    // The system finds nothing for a name that ends with a separator.
    if (path.empty() || path.back() == '/') {
        return FALSE;
    }
    auto search = std::make_unique<Search>();
    const std::size_t separator = path.find_last_of('/');
    const std::string folder = separator == std::string::npos ? "" : path.substr(0, separator + 1);
    const std::string pattern = path.substr(folder.size());
    if (!pattern.empty() && pattern.back() == '*') {
        const std::string prefix = pattern.substr(0, pattern.size() - 1);
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
            const std::string entryName = entry.path().filename().string();
            const auto kind = FolderOrFile(folder + entryName);
            if (kind && entryName.size() >= prefix.size() &&
                headless::detail::SameName(entryName.substr(0, prefix.size()), prefix)) {
                search->found.push_back({entryName, *kind});
            }
        }
    } else if (const auto kind = FolderOrFile(path)) {
        search->found.push_back({pattern, *kind});
    }
    if (search->found.empty()) {
        return FALSE;
    }
    m_search = std::move(search);
    return TRUE;
}

BOOL CFileFind::FindNextFile() {
    if (!m_search || m_search->next >= m_search->found.size()) {
        return FALSE;
    }
    ++m_search->next;
    return m_search->next < m_search->found.size() ? TRUE : FALSE;
}

CString CFileFind::GetFileName() const {
    if (!m_search || m_search->next == 0) {
        return CString();
    }
    return CString(m_search->found[m_search->next - 1].name);
}

BOOL CFileFind::IsDirectory() const {
    return m_search && m_search->next != 0 && m_search->found[m_search->next - 1].folder;
}

void CFileFind::Close() {
    m_search.reset();
}
