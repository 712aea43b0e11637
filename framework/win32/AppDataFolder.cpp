#include "framework/win32/Win32.h"

#include "framework/FileSystem.h"
#include "framework/win32/Ownership.h"
#include "framework/win32/SystemFunction.h"

#include <cstring>
#include <shlobj.h>

namespace {

// The folder as the user's shell folders keep it in the registry ("Local AppData", which the
// shell itself reads, with variables such as %USERPROFILE% in it); empty where it is not there.
CString FromUserShellFolders() {
    CRegKeyHandle key;
    if (::RegOpenKeyExA(
            HKEY_CURRENT_USER,
            "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders", 0,
            KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS) {
        return {};
    }
    char stored[MAX_PATH] = {};
    DWORD type = 0;
    DWORD size = sizeof stored - 1;
    if (::RegQueryValueExA(key.get(), "Local AppData", nullptr, &type,
                           reinterpret_cast<BYTE*>(stored), &size) != ERROR_SUCCESS ||
        (type != REG_EXPAND_SZ && type != REG_SZ)) {
        return {};
    }
    char folder[MAX_PATH] = {};
    const DWORD length = ::ExpandEnvironmentStringsA(stored, folder, sizeof folder);
    if (length == 0 || length > sizeof folder || std::strchr(folder, '%') != nullptr) {
        return {};
    }
    return CString(folder);
}

using FolderPathFunction = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPSTR);

// The shell's answer, with the shell loaded for this one question.
CString FromShell() {
    const CModuleHandle shell(::LoadLibraryA("shell32.dll"));
    const auto function = AfxSystemFunction<FolderPathFunction>(shell.get(), "SHGetFolderPathA");
    char folder[MAX_PATH] = {};
    if (function == nullptr ||
        FAILED(function(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) {
        return {};
    }
    return CString(folder);
}

} // namespace

CString AfxGetAppDataFolder() {
    // Asked once: every side file of this process is named after the same answer.
    static const CString folder = [] {
        const CString stored = FromUserShellFolders();
        return stored.IsEmpty() ? FromShell() : stored;
    }();
    return folder;
}
