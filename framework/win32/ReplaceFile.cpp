#include "framework/win32/Win32.h"

#include "framework/ReplaceFile.h"
#include "framework/win32/Ownership.h"

#include <algorithm>
#include <cstdio>

namespace {

// A file that is deleted when this object goes, unless it was kept.
class CTemporaryFile {
public:
    explicit CTemporaryFile(std::string path) : m_path(std::move(path)) {}
    ~CTemporaryFile() {
        if (!m_kept) {
            ::DeleteFileA(m_path.c_str());
        }
    }
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;

    const char* Path() const { return m_path.c_str(); }
    // The file has taken the target's place: nothing is left to delete.
    void Dismiss() { m_kept = true; }

private:
    std::string m_path;
    bool m_kept = false;
};

bool WriteAll(HANDLE file, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 20));
        DWORD done = 0;
        if (!::WriteFile(file, bytes.data() + written, chunk, &done, nullptr) || done == 0) {
            return false;
        }
        written += done;
    }
    return true;
}

enum class Outcome { Done, Held, Failed };

// What a failure of the system's replacing says: another program holds the file for now,
// or the replacing cannot succeed.
Outcome Failure(DWORD error) {
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_ACCESS_DENIED:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
        return Outcome::Held;
    default:
        return Outcome::Failed;
    }
}

Outcome Move(const char* temporary, const char* target) {
    if (::MoveFileExA(temporary, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return Outcome::Done;
    }
    return Failure(::GetLastError());
}

// One try at putting the temporary file in the target's place. An existing target is
// replaced so that it keeps its attributes, access rights and creation time; a missing one,
// or one on a file system that cannot be replaced so, is moved over.
Outcome TryReplace(const char* temporary, const char* target) {
    if (::GetFileAttributesA(target) == INVALID_FILE_ATTRIBUTES) {
        return Move(temporary, target);
    }
    if (::ReplaceFileA(target, temporary, nullptr,
                       REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                       nullptr)) {
        return Outcome::Done;
    }
    const DWORD error = ::GetLastError();
    switch (error) {
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
        // Some systems have removed the target by then: the new file only has to move in.
        if (::GetFileAttributesA(target) == INVALID_FILE_ATTRIBUTES) {
            return Move(temporary, target);
        }
        return Outcome::Held;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_PARAMETER:
        return Move(temporary, target);
    default:
        return Failure(error);
    }
}

} // namespace

BOOL AfxReplaceFile(const CString& path, const std::string& bytes) {
    // A read-only file stays as it is, and a folder in the file's place is nothing to wait for.
    const DWORD attributes = ::GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        return FALSE;
    }

    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".tmp~%lu", ::GetCurrentProcessId());
    CTemporaryFile temporary(path.Bytes() + suffix);
    {
        const CKernelHandle file(::CreateFileA(temporary.Path(), GENERIC_WRITE, 0, nullptr,
                                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            return FALSE;
        }
        if (!WriteAll(file.get(), bytes) || !::FlushFileBuffers(file.get())) {
            return FALSE;
        }
    }
    for (int attempt = 1; attempt <= AFX_REPLACE_ATTEMPTS; ++attempt) {
        const Outcome outcome = TryReplace(temporary.Path(), path);
        if (outcome == Outcome::Done) {
            temporary.Dismiss();
            // Not every system's replacing carries the attributes over (Wine's moves the file).
            if (attributes != INVALID_FILE_ATTRIBUTES) {
                ::SetFileAttributesA(path, attributes);
            }
            return TRUE;
        }
        if (outcome == Outcome::Failed) {
            return FALSE;
        }
        if (attempt < AFX_REPLACE_ATTEMPTS) {
            ::Sleep(AFX_REPLACE_RETRY_DELAY);
        }
    }
    return FALSE;
}
