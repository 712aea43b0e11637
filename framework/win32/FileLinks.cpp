#include "framework/win32/Win32.h"

#include "framework/FileSystem.h"
#include "framework/win32/Ownership.h"
#include "framework/win32/SystemFunction.h"

#include <string>
#include <string_view>

namespace {

using FinalPathNameFunction = DWORD(WINAPI*)(HANDLE, LPSTR, DWORD, DWORD);

// GetFinalPathNameByHandleA, where the system has it (Windows Vista on; Windows XP knows no
// symbolic links of files either).
FinalPathNameFunction FinalPathNameByHandle() {
    static const auto function = AfxSystemFunction<FinalPathNameFunction>(
        ::GetModuleHandleA("kernel32.dll"), "GetFinalPathNameByHandleA");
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

using FileInformationFunction = BOOL(WINAPI*)(HANDLE, FILE_INFO_BY_HANDLE_CLASS, LPVOID, DWORD);

// GetFileInformationByHandleEx, where the system has it (Windows Vista on).
FileInformationFunction FileInformationByHandle() {
    static const auto function = AfxSystemFunction<FileInformationFunction>(
        ::GetModuleHandleA("kernel32.dll"), "GetFileInformationByHandleEx");
    return function;
}

// The number of names of an open file; 0 when it cannot be had. Its standard information asks
// the file alone, where the information of Windows XP's call also asks the volume for its
// serial number (under Wine a round trip to another process).
DWORD NumberOfNames(HANDLE file) {
    if (const FileInformationFunction function = FileInformationByHandle()) {
        FILE_STANDARD_INFO information{};
        return function(file, FileStandardInfo, &information, sizeof information)
                   ? information.NumberOfLinks
                   : 0;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    return ::GetFileInformationByHandle(file, &information) ? information.nNumberOfLinks : 0;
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
    const std::string finalFile = FinalPath(file);
    const std::string& text = path.Bytes();
    const std::size_t separator = text.find_last_of("\\/");
    if (finalFile.empty() || separator == std::string::npos) {
        return false;
    }
    // Where no link lies on the way, the final path is the path itself after the system's
    // "\\?\", and the folder need not be asked.
    const std::string_view prefix = "\\\\?\\";
    if (finalFile.compare(0, prefix.size(), prefix) == 0 &&
        ::lstrcmpiA(finalFile.c_str() + prefix.size(), text.c_str()) == 0) {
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
    const std::string finalFolder = folderHandle ? FinalPath(folderHandle.get()) : std::string();
    if (finalFolder.empty()) {
        return false;
    }
    std::string expected = finalFolder;
    if (expected.back() != '\\') {
        expected += '\\';
    }
    expected += text.substr(separator + 1);
    return ::lstrcmpiA(expected.c_str(), finalFile.c_str()) != 0;
}

// The reparse tag of a name that carries the reparse point attribute, as a search of its folder
// reports it; 0 when it cannot be had.
DWORD ReparseTag(const CString& path) {
    WIN32_FIND_DATAA found{};
    const CFindHandle search(::FindFirstFileA(path, &found));
    if (!search || (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return 0;
    }
    return found.dwReserved0;
}

} // namespace

bool AfxIsLinked(const CString& path) {
    const DWORD attributes = ::GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    // A symbolic link or a junction of Windows (mklink). Other reparse points, such as a file of
    // a cloud folder that is not yet on the disk or a deduplicated file, are the player's
    // ordinary files, which the system's replacing keeps as they are.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        const DWORD tag = ReparseTag(path);
        if (tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT) {
            return true;
        }
    }
    const CKernelHandle file = OpenToAsk(path);
    const DWORD names = file ? NumberOfNames(file.get()) : 0;
    if (names == 0) {
        return false;
    }
    return names > 1 || NamesAnotherFile(path, file.get());
}
