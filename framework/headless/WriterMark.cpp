#include "framework/FileSystem.h"

#include "framework/headless/Headless.h"
#include "framework/headless/sim/DiskSteps.h"

// The mark is a step of its own, made once: a test may refuse it as the system may.
bool AfxMarkSideFilesInUse() {
    headless::Machine& machine = headless::TheMachine();
    if (!machine.marked) {
        machine.marked =
            headless::detail::TakeStep(headless::StepKind::Mark, "side files of this process")
                .plan == headless::detail::StepPlan::Go;
    }
    return *machine.marked;
}

// A mark lives exactly as long as its process: the program's own ends where it stopped.
bool AfxSideFilesInUse(DWORD processId) {
    const headless::Machine& machine = headless::TheMachine();
    const bool ownMark =
        processId == machine.processId && machine.marked.value_or(false) && !machine.stopped;
    return ownMark || machine.runningLaunchers.count(processId) != 0;
}
