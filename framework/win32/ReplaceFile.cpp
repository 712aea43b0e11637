#include "framework/win32/Win32.h"

#include "framework/ReplaceFile.h"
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

CFileStep Move(const char* file, const char* target) {
    if (::MoveFileExA(file, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return CFileStep::Done;
    }
    return Failure(::GetLastError());
}

// An existing target is replaced so that it keeps its attributes, access rights and creation
// time; a missing one, or one on a file system that cannot be replaced so, is moved over.
CFileStep TryReplace(const char* file, const char* target, const char* backup, bool targetExists) {
    if (!targetExists) {
        return Move(file, target);
    }
    if (::ReplaceFileA(target, file, backup,
                       REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                       nullptr)) {
        return CFileStep::Done;
    }
    const DWORD error = ::GetLastError();
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_PARAMETER:
        return Move(file, target);
    default:
        return Failure(error);
    }
}

using FinalPathNameFunction = DWORD(WINAPI*)(HANDLE, LPSTR, DWORD, DWORD);

// GetFinalPathNameByHandleA, where the system has it (Windows Vista on; Windows XP knows no
// symbolic links of files either).
FinalPathNameFunction FinalPathNameByHandle() {
    static const auto function = reinterpret_cast<FinalPathNameFunction>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "GetFinalPathNameByHandleA")));
    return function;
}

// The path of an open file or folder after every link on the way, as the system gives it;
// empty when it cannot tell.
std::string FinalPath(HANDLE file) {
    const FinalPathNameFunction function = FinalPathNameByHandle();
    if (function == nullptr) {
        return {};
    }
    std::string path(MAX_PATH, '\0');
    DWORD length = function(file, path.data(), static_cast<DWORD>(path.size()), 0);
    if (length >= path.size()) {
        path.resize(length);
        length = function(file, path.data(), static_cast<DWORD>(path.size()), 0);
    }
    path.resize(length < path.size() ? length : 0);
    return path;
}

CKernelHandle OpenToAsk(const char* path) {
    // No access asked for: only the file's information is read, whoever holds it.
    return CKernelHandle(
        ::CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// Whether the file's final path lies elsewhere than under its own name in its folder's final
// path: the name itself is a symbolic link. Wine shows a Unix symbolic link this way alone:
// as a plain file with one name, without the reparse point attribute. A link of a folder on the
// way changes both final paths alike.
bool NamesAnotherFile(const CString& path, HANDLE file) {
    const std::string& text = path.Bytes();
    const std::size_t separator = text.find_last_of("\\/");
    if (separator == std::string::npos) {
        return false;
    }
    std::string folder = text.substr(0, separator);
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) {
        folder.pop_back();
    }
    if (folder.size() == 2 && folder[1] == ':') {
        folder += '\\';
    }
    const CKernelHandle folderHandle = OpenToAsk(folder.c_str());
    const std::string finalFile = FinalPath(file);
    const std::string finalFolder = folderHandle ? FinalPath(folderHandle.get()) : std::string();
    if (finalFile.empty() || finalFolder.empty()) {
        return false;
    }
    std::string expected = finalFolder;
    if (expected.back() != '\\') {
        expected += '\\';
    }
    expected += text.substr(separator + 1);
    return ::lstrcmpiA(expected.c_str(), finalFile.c_str()) != 0;
}

} // namespace

bool AfxIsLinked(const CString& path) {
    const DWORD attributes = ::GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    // A symbolic link of Windows (mklink), or another reparse point such as a deduplicated or
    // placeholder file, which the system's replacing would move as a link too.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return true;
    }
    const CKernelHandle file = OpenToAsk(path);
    BY_HANDLE_FILE_INFORMATION information{};
    if (!file || !::GetFileInformationByHandle(file.get(), &information)) {
        return false;
    }
    return information.nNumberOfLinks > 1 || NamesAnotherFile(path, file.get());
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

CFileStep AfxWriteNewFile(const CString& path, const std::string& bytes) {
    const CKernelHandle file(::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        return ::GetLastError() == ERROR_ACCESS_DENIED ? CFileStep::Denied : CFileStep::Failed;
    }
    return WriteAll(file.get(), bytes) && ::FlushFileBuffers(file.get()) ? CFileStep::Done
                                                                         : CFileStep::Failed;
}

CFileStep AfxPutInPlace(const CString& file, const CString& target, const CString& backup) {
    const DWORD attributes = ::GetFileAttributesA(target);
    const CFileStep result =
        TryReplace(file, target, backup, attributes != INVALID_FILE_ATTRIBUTES);
    // Not every system's replacing carries the attributes over (Wine's moves the file).
    if (result == CFileStep::Done && attributes != INVALID_FILE_ATTRIBUTES) {
        ::SetFileAttributesA(target, attributes);
    }
    return result;
}

bool AfxMoveToFreePath(const CString& from, const CString& to) {
    return ::MoveFileExA(from, to, MOVEFILE_WRITE_THROUGH) != FALSE;
}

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

void AfxDeleteFile(const CString& path) {
    ::DeleteFileA(path);
}

struct CFileInPlace::File {
    CKernelHandle handle;
    std::uint64_t size;
};

CFileInPlace::CFileInPlace() = default;
CFileInPlace::~CFileInPlace() = default;

bool CFileInPlace::Open(const CString& path) {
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

std::uint64_t CFileInPlace::Size() const {
    return m_file ? m_file->size : 0;
}

bool CFileInPlace::WriteAt(std::uint64_t offset, std::string_view bytes) {
    return m_file && MoveTo(m_file->handle.get(), offset) && WriteAll(m_file->handle.get(), bytes);
}

bool CFileInPlace::SetLength(std::uint64_t length) {
    return m_file && MoveTo(m_file->handle.get(), length) &&
           ::SetEndOfFile(m_file->handle.get()) != FALSE;
}

bool CFileInPlace::Flush() {
    return m_file && ::FlushFileBuffers(m_file->handle.get()) != FALSE;
}
