#include "framework/FileFind.h"

#include "framework/headless/sim/HostFiles.h"

#include <sys/stat.h>

// The simulated system keeps nothing of a search: only whether one is open matters.
struct CFileFind::Search {};

CFileFind::CFileFind() = default;
CFileFind::~CFileFind() = default;

BOOL CFileFind::FindFile(const char* name) {
    Close();
    const std::string path = headless::detail::ToPosixPath(name != nullptr ? name : "");
    // The system finds nothing for a name that ends with a separator.
    if (path.empty() || path.back() == '/') {
        return FALSE;
    }
    struct stat entry {};
    if (lstat(path.c_str(), &entry) != 0) {
        return FALSE;
    }
    m_search = std::make_unique<Search>();
    return TRUE;
}

void CFileFind::Close() {
    m_search.reset();
}
