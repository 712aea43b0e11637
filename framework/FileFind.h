#pragma once

#include "framework/CString.h"

#include <memory>

// Looks for directory entries by name; only existence is used here.
class CFileFind {
public:
    CFileFind();
    ~CFileFind();
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // Nonzero when an entry (file or folder) of that full name exists.
    BOOL FindFile(const char* name); // backend
    void Close();                    // backend

private:
    struct Search;
    std::unique_ptr<Search> m_search; // empty while nothing is found
};
