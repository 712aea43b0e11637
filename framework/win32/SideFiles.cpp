#include "framework/win32/Win32.h"

#include "framework/SideFiles.h"
#include "framework/win32/Ownership.h"

#include <string>

namespace {

// A named object of the machine's global namespace: launchers of every session see it, and the
// system removes it when the last handle to it is closed, at the latest when its process ends.
CString MarkName(DWORD processId) {
    return CString("Global\\Velkan Launcher side files of process " + std::to_string(processId));
}

} // namespace

void AfxMarkSideFilesInUse() {
    // Never closed by the program: the system closes it when the process ends, however it ends.
    static const CKernelHandle mark(
        ::CreateMutexA(nullptr, FALSE, MarkName(::GetCurrentProcessId())));
}

bool AfxSideFilesInUse(DWORD processId) {
    const HANDLE opened = ::OpenMutexA(SYNCHRONIZE, FALSE, MarkName(processId));
    const DWORD error = ::GetLastError();
    const CKernelHandle mark(opened);
    // Only a mark that is not there tells that the writer is gone: one that another account's
    // launcher keeps from this one (access denied) still marks a writer at work.
    return mark || error != ERROR_FILE_NOT_FOUND;
}

std::vector<CString> AfxFindFilesStartingWith(const CString& target) {
    std::vector<CString> names;
    WIN32_FIND_DATAA found{};
    const CFindHandle search(::FindFirstFileA(target + "*", &found));
    if (!search) {
        return names;
    }
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            names.emplace_back(found.cFileName);
        }
    } while (::FindNextFileA(search.get(), &found));
    return names;
}
