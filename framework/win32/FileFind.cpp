#include "framework/win32/Win32.h"

#include "framework/FileFind.h"
#include "framework/win32/Ownership.h"

struct CFileFind::Search {
    CFindHandle handle;
};

CFileFind::CFileFind() = default;
CFileFind::~CFileFind() = default;

BOOL CFileFind::FindFile(const char* name) {
    Close();
    WIN32_FIND_DATAA found{};
    CFindHandle handle(::FindFirstFileA(name, &found));
    if (!handle) {
        return FALSE;
    }
    m_search = std::make_unique<Search>(Search{std::move(handle)});
    return TRUE;
}

void CFileFind::Close() {
    m_search.reset();
}
