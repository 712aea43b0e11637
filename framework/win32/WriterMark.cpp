#include "framework/win32/Win32.h"

#include "framework/FileSystem.h"
#include "framework/win32/Ownership.h"

#include <string>

namespace {

// A named object of the machine's global namespace: launchers of every session see it (under
// Wine, every launcher of the same prefix), and the system removes it when the last handle to
// it is closed, at the latest when its process ends.
CString MarkName(DWORD processId) {
    return CString("Global\\Velkan Launcher side files of process " + std::to_string(processId));
}

// The mark, made at the first call. It fails to be made when its name is taken by an object that
// this account may not open (one of another account's programs), or when the system has no room
// for it.
bool MakeMark() {
    // Never closed by the program: the system closes it when the process ends, however it ends.
    static const CKernelHandle mark(
        ::CreateMutexA(nullptr, FALSE, MarkName(::GetCurrentProcessId())));
    return static_cast<bool>(mark);
}

} // namespace

bool AfxMarkSideFilesInUse() {
    static const bool made = MakeMark();
    return made;
}

bool AfxSideFilesInUse(DWORD processId) {
    const HANDLE opened = ::OpenMutexA(SYNCHRONIZE, FALSE, MarkName(processId));
    const DWORD error = ::GetLastError();
    const CKernelHandle mark(opened);
    // Only a mark that is not there tells that the writer is gone: one that another account's
    // launcher keeps from this one (access denied) still marks a writer at work.
    return mark || error != ERROR_FILE_NOT_FOUND;
}
