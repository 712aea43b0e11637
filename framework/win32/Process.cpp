/*
 * Wraps process-level system calls: starting a program without waiting for it, reading an
 * environment variable or the system folder through SystemText's grow-and-retry buffer, sleeping,
 * and giving the current process id. Starting reports a Win32 error code rather than throwing; the
 * others return the system's answer unchanged.
 */
#include "framework/win32/Win32.h"

#include "framework/Process.h"
#include "framework/win32/Ownership.h"
#include "framework/win32/SystemText.h"

#include <cstring>
#include <string>
#include <vector>

// Returns ERROR_SUCCESS, or GetLastError's code when CreateProcessA fails; a null working folder
// lets the new process share the caller's.
DWORD AfxStartProcess(const char* commandLine, int nCmdShow, const char* workingFolder) {
    // CreateProcessA may write into the command line it is given.
    std::vector<char> writableCommandLine(commandLine, commandLine + std::strlen(commandLine) + 1);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // Without STARTF_USESHOWWINDOW the system ignores wShowWindow, and nCmdShow would not reach
    // the new program's first window.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(nCmdShow);
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA(nullptr, writableCommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          workingFolder, &startup, &started)) {
        return ::GetLastError();
    }
    // Nobody waits for the new process: its handles go at once.
    const CKernelHandle process(started.hProcess);
    const CKernelHandle thread(started.hThread);
    return ERROR_SUCCESS;
}

// A missing variable makes GetEnvironmentVariableA return zero, which SystemText turns into an
// empty string, so missing and empty look alike.
CString AfxGetEnvironmentVariable(const char* name) {
    return SystemText(
        [name](char* buffer, DWORD size) { return ::GetEnvironmentVariableA(name, buffer, size); });
}

CString AfxGetSystemDirectory() {
    return SystemText([](char* buffer, DWORD size) -> DWORD {
        return ::GetSystemDirectoryA(buffer, static_cast<UINT>(size));
    });
}

void AfxSleep(DWORD milliseconds) {
    ::Sleep(milliseconds);
}

DWORD AfxGetCurrentProcessId() {
    return ::GetCurrentProcessId();
}
