/*
 * Stands in for starting processes and reading the environment. Each call reads or records on the
 * shared machine, so tests plan start failures beforehand and check the events afterwards.
 */
#include "framework/Process.h"

#include "framework/headless/Headless.h"

DWORD AfxStartProcess(const char* commandLine, int nCmdShow, const char* workingFolder) {
    headless::Machine& machine = headless::TheMachine();
    ++machine.startCalls;
    // startCalls is counted before the check, so only the call-th start fails (the first is 1); a
    // failed start leaves no entry in processStarts.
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

CString AfxGetSystemDirectory() {
    return "C:\\WINDOWS\\system32";
}

void AfxSleep(DWORD milliseconds) {
    headless::TheMachine().events.push_back("sleep: " + std::to_string(milliseconds));
}

DWORD AfxGetCurrentProcessId() {
    return headless::TheMachine().processId;
}
