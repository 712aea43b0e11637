#include "framework/win32/Win32.h"

#include "framework/FileSystem.h"
#include "framework/win32/Ownership.h"

#include <algorithm>

namespace {

bool WriteAll(HANDLE file, std::string_view bytes) {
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

bool MoveTo(HANDLE file, std::uint64_t offset) {
    LARGE_INTEGER position;
    position.QuadPart = static_cast<LONGLONG>(offset);
    return ::SetFilePointerEx(file, position, nullptr, FILE_BEGIN) != FALSE;
}

// What a failure says: another program holds the file for now, the system refuses access (a
// folder that takes no new files; a target that another program holds without letting it be
// deleted, or that file virtualisation keeps), or it cannot succeed.
CFileStep Failure(DWORD error) {
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
        return CFileStep::Held;
    case ERROR_ACCESS_DENIED:
        return CFileStep::Denied;
    default:
        return CFileStep::Failed;
    }
}

CFileStep MoveOver(const char* file, const char* target) {
    if (::MoveFileExA(file, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return CFileStep::Done;
    }
    return Failure(::GetLastError());
}

// The flags of the system's replacing: errors in carrying over the target's attributes and
// access rights are ignored, so that a player who may change the file but not its access rights
// still gets it written. Windows XP and Server 2003 refuse the flag that names access rights
// alone, and ignore those errors with the other one.
DWORD ReplaceFlags() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    const bool beforeVista = ::GetVersionExA(&version) && version.dwMajorVersion < 6;
    return REPLACEFILE_IGNORE_MERGE_ERRORS | (beforeVista ? 0 : REPLACEFILE_IGNORE_ACL_ERRORS);
}

} // namespace

std::optional<std::string> AfxReadFile(const CString& path) {
    const CKernelHandle file(::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    DWORD count = 0;
    while (::ReadFile(file.get(), buffer, sizeof buffer, &count, nullptr)) {
        if (count == 0) {
            return bytes;
        }
        bytes.append(buffer, count);
    }
    return std::nullopt;
}

CFileStep AfxWriteNewFile(const CString& path, const std::string& bytes) {
    const CKernelHandle file(::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        return ::GetLastError() == ERROR_ACCESS_DENIED ? CFileStep::Denied : CFileStep::Failed;
    }
    return WriteAll(file.get(), bytes) && ::FlushFileBuffers(file.get()) ? CFileStep::Done
                                                                         : CFileStep::Failed;
}

CFileStep AfxSystemReplace(const CString& file, const CString& target, const CString& backup) {
    const DWORD attributes = ::GetFileAttributesA(target);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return AfxMoveToFreePath(file, target);
    }
    if (::ReplaceFileA(target, file, backup, ReplaceFlags(), nullptr, nullptr)) {
        // Not every system's replacing carries the attributes over (Wine's moves the file). A
        // new file has the archive attribute alone, as most targets have: those need nothing.
        if (attributes != FILE_ATTRIBUTE_ARCHIVE) {
            ::SetFileAttributesA(target, attributes);
        }
        return CFileStep::Done;
    }
    const DWORD error = ::GetLastError();
    switch (error) {
    // The target went in the meantime.
    case ERROR_FILE_NOT_FOUND:
        return AfxMoveToFreePath(file, target);
    // A file system that cannot replace so (a network share, FAT): the target is moved over,
    // and keeps only what moving keeps. The system left both files under their own names.
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_PARAMETER:
        return MoveOver(file, target);
    default:
        return Failure(error);
    }
}

CFileStep AfxMoveToFreePath(const CString& from, const CString& to) {
    // Under Wine, a symbolic link whose file is out of reach (a drive that is not mounted) shows
    // as nothing at all, and moving a file to its name would put a plain file where the link is.
    // A second name for the file is refused wherever anything stands under the name, so the
    // file takes its new name that way where it can, and then lets its old one go.
    if (::CreateHardLinkA(to, from, nullptr)) {
        ::DeleteFileA(from);
        return CFileStep::Done;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) {
        return CFileStep::Failed;
    }
    // A file system without second names (FAT, a network share) shows every name it holds.
    if (::MoveFileExA(from, to, MOVEFILE_WRITE_THROUGH)) {
        return CFileStep::Done;
    }
    return Failure(::GetLastError());
}

bool AfxDeleteFile(const CString& path) {
    if (::DeleteFileA(path)) {
        return true;
    }
    // A file in a folder that is not there is not there either.
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

CFileStep AfxMakeFolder(const CString& path) {
    if (::CreateDirectoryA(path, nullptr)) {
        return CFileStep::Done;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_ALREADY_EXISTS ? CFileStep::Done : Failure(error);
}

bool AfxIsReplaceable(const CString& path) {
    const DWORD attributes = ::GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return true;
    }
    if ((attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        return false;
    }
    // Opened only to ask: a file the user may not change stays as it is, even in a folder that
    // would let it be replaced.
    const CKernelHandle file(::CreateFileA(path, GENERIC_WRITE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file || ::GetLastError() != ERROR_ACCESS_DENIED;
}

struct CFileToOverwrite::File {
    CKernelHandle handle;
    std::uint64_t size;
};

CFileToOverwrite::CFileToOverwrite() = default;
CFileToOverwrite::~CFileToOverwrite() = default;

bool CFileToOverwrite::Open(const CString& path) {
    CKernelHandle handle(::CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (!handle || !::GetFileSizeEx(handle.get(), &size)) {
        m_file.reset();
        return false;
    }
    m_file =
        std::make_unique<File>(File{std::move(handle), static_cast<std::uint64_t>(size.QuadPart)});
    return true;
}

std::uint64_t CFileToOverwrite::Size() const {
    return m_file ? m_file->size : 0;
}

bool CFileToOverwrite::WriteAt(std::uint64_t offset, std::string_view bytes) {
    return m_file && MoveTo(m_file->handle.get(), offset) && WriteAll(m_file->handle.get(), bytes);
}

bool CFileToOverwrite::SetLength(std::uint64_t length) {
    return m_file && MoveTo(m_file->handle.get(), length) &&
           ::SetEndOfFile(m_file->handle.get()) != FALSE;
}

bool CFileToOverwrite::Flush() {
    return m_file && ::FlushFileBuffers(m_file->handle.get()) != FALSE;
}
