#include "framework/win32/Win32.h"

#include "framework/ReplaceFile.h"
#include "framework/win32/Ownership.h"

#include <algorithm>

namespace {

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

// What a failure of the system's replacing says: another program holds the file for now,
// or the replacing cannot succeed.
CPlaceResult Failure(DWORD error) {
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_ACCESS_DENIED:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
        return CPlaceResult::Held;
    default:
        return CPlaceResult::Failed;
    }
}

CPlaceResult Move(const char* temporary, const char* target) {
    if (::MoveFileExA(temporary, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return CPlaceResult::Done;
    }
    return Failure(::GetLastError());
}

// One try at putting the temporary file in the target's place. An existing target is
// replaced so that it keeps its attributes, access rights and creation time; a missing one,
// or one on a file system that cannot be replaced so, is moved over.
CPlaceResult TryReplace(const char* temporary, const char* target, bool targetExists) {
    if (!targetExists) {
        return Move(temporary, target);
    }
    if (::ReplaceFileA(target, temporary, nullptr,
                       REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                       nullptr)) {
        return CPlaceResult::Done;
    }
    const DWORD error = ::GetLastError();
    switch (error) {
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
        // Some systems have removed the target by then: the new file only has to move in.
        if (::GetFileAttributesA(target) == INVALID_FILE_ATTRIBUTES) {
            return Move(temporary, target);
        }
        return CPlaceResult::Held;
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

bool AfxIsReplaceable(const CString& path) {
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes == INVALID_FILE_ATTRIBUTES ||
           (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

bool AfxWriteNewFile(const CString& path, const std::string& bytes) {
    const CKernelHandle file(::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
    return file && WriteAll(file.get(), bytes) && ::FlushFileBuffers(file.get());
}

CPlaceResult AfxPutInPlace(const CString& file, const CString& target) {
    const DWORD attributes = ::GetFileAttributesA(target);
    const CPlaceResult result = TryReplace(file, target, attributes != INVALID_FILE_ATTRIBUTES);
    // Not every system's replacing carries the attributes over (Wine's moves the file).
    if (result == CPlaceResult::Done && attributes != INVALID_FILE_ATTRIBUTES) {
        ::SetFileAttributesA(target, attributes);
    }
    return result;
}

void AfxDeleteFile(const CString& path) {
    ::DeleteFileA(path);
}
