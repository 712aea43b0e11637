#include "framework/Process.h"

#include "framework/headless/sim/Machine.h"

DWORD AfxStartProcess(const char* commandLine, int nCmdShow, const char* workingFolder) {
    headless::detail::Machine& machine = headless::detail::TheMachine();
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
    const auto& environment = headless::detail::TheMachine().environment;
    const auto found = environment.find(name);
    return found != environment.end() ? CString(found->second) : CString();
}

CString AfxGetSystemDirectory() {
    return "C:\\WINDOWS\\system32";
}

void AfxSleep(DWORD milliseconds) {
    headless::detail::Machine& machine = headless::detail::TheMachine();
    machine.sleeps.push_back(milliseconds);
    machine.events.push_back("sleep: " + std::to_string(milliseconds));
}

namespace headless {

void SetEnvironmentVariable(const char* name, const std::string& value) {
    detail::TheMachine().environment[name] = value;
}

void FailStart(int call, DWORD error) {
    detail::TheMachine().startFailure = detail::Machine::StartFailure{call, error};
}

} // namespace headless
