#include "framework/Process.h"

#include "framework/headless/Headless.h"

#include <unistd.h>

DWORD AfxStartProcess(const char* commandLine, int nCmdShow, const char* workingFolder) {
    headless::Machine& machine = headless::TheMachine();
    ++machine.startCalls;
    if (machine.startFailure && machine.startFailure->call == machine.startCalls) {
        machine.events.push_back(std::string("failed start: ") + commandLine);
        return machine.startFailure->error;
    }
    machine.processStarts.push_back(
        {commandLine, nCmdShow, workingFolder != nullptr ? workingFolder : ""});
    machine.events.push_back(std::string("start: ") + commandLine);
    return 0;
}

CString AfxGetEnvironmentVariable(const char* name) {
    const auto& environment = headless::TheMachine().environment;
    const auto found = environment.find(name);
    return found != environment.end() ? CString(found->second) : CString();
}

CString AfxGetShortPathName(const char* path) {
    const auto& shortPaths = headless::TheMachine().shortPaths;
    const auto found = shortPaths.find(path);
    return found != shortPaths.end() ? CString(found->second) : CString(path);
}

CString AfxGetSystemDirectory() {
    return "C:\\WINDOWS\\system32";
}

void AfxSleep(DWORD milliseconds) {
    headless::TheMachine().events.push_back("sleep: " + std::to_string(milliseconds));
}

DWORD AfxGetCurrentProcessId() {
    return static_cast<DWORD>(getpid());
}
