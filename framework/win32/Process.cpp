#include "framework/win32/Win32.h"

#include "framework/Process.h"
#include "framework/win32/Ownership.h"

#include <cstring>
#include <string>
#include <vector>

DWORD AfxStartProcess(const char* commandLine, int nCmdShow, const char* workingFolder) {
    // CreateProcessA may write into the command line it is given.
    std::vector<char> writableCommandLine(commandLine, commandLine + std::strlen(commandLine) + 1);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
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

CString AfxGetEnvironmentVariable(const char* name) {
    std::string value(MAX_PATH, '\0');
    DWORD length = ::GetEnvironmentVariableA(name, value.data(), static_cast<DWORD>(value.size()));
    // Too small a buffer gives the size needed, its terminating zero counted.
    if (length >= value.size()) {
        value.resize(length);
        length = ::GetEnvironmentVariableA(name, value.data(), static_cast<DWORD>(value.size()));
        if (length >= value.size()) {
            length = 0; // changed in between: taken as absent
        }
    }
    value.resize(length);
    return CString(std::move(value));
}

CString AfxGetSystemDirectory() {
    std::string folder(MAX_PATH, '\0');
    UINT length = ::GetSystemDirectoryA(folder.data(), static_cast<UINT>(folder.size()));
    if (length >= folder.size()) {
        folder.resize(length);
        length = ::GetSystemDirectoryA(folder.data(), static_cast<UINT>(folder.size()));
        if (length >= folder.size()) {
            length = 0;
        }
    }
    folder.resize(length);
    return CString(std::move(folder));
}

void AfxSleep(DWORD milliseconds) {
    ::Sleep(milliseconds);
}
