/*
 * Wraps the system's file search so that each FindNextFile call reads one entry ahead, and gives
 * short path names.
 */
#include "framework/win32/Win32.h"

#include "framework/FileSystem.h"
#include "framework/win32/Ownership.h"
#include "framework/win32/SystemText.h"

// The search always holds one entry beyond the current one, so it knows whether another follows.
struct CFileFind::Search {
    CFindHandle handle;
    WIN32_FIND_DATAA next;    // what the next FindNextFile moves to
    WIN32_FIND_DATAA current; // what the last one moved to
    bool more;                // whether `next` holds an entry
};

CFileFind::CFileFind() = default;
CFileFind::~CFileFind() = default;

BOOL CFileFind::FindFile(const char* name) {
    Close();
    auto search = std::make_unique<Search>();
    search->handle.reset(::FindFirstFileA(name, &search->next));
    if (!search->handle) {
        return FALSE;
    }
    search->more = true;
    m_search = std::move(search);
    return TRUE;
}

// FALSE comes when the entry just moved into `current` is the last one, so the caller still reads
// that entry; a further call finds `more` false.
BOOL CFileFind::FindNextFile() {
    if (!m_search || !m_search->more) {
        return FALSE;
    }
    m_search->current = m_search->next;
    m_search->more = ::FindNextFileA(m_search->handle.get(), &m_search->next) != FALSE;
    return m_search->more ? TRUE : FALSE;
}

CString CFileFind::GetFileName() const {
    return m_search ? CString(m_search->current.cFileName) : CString();
}

BOOL CFileFind::IsDirectory() const {
    return m_search && (m_search->current.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void CFileFind::Close() {
    m_search.reset();
}

CString AfxGetShortPathName(const char* path) {
    return SystemText(
        [path](char* buffer, DWORD size) { return ::GetShortPathNameA(path, buffer, size); });
}
