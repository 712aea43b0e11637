#include "framework/headless/sim/DiskSteps.h"

#include "framework/headless/Headless.h"

#include <algorithm>

namespace headless::detail {

namespace {

// What the last step that failed gives.
CFileStep g_failure = CFileStep::Failed;

} // namespace

StepPlan TakeStep(const char* step, const std::string& path) {
    Machine& machine = TheMachine();
    const int number = ++machine.diskSteps;
    machine.diskLog.push_back(std::to_string(number) + " " + step + " " + path);
    g_failure = CFileStep::Failed;
    if (machine.stopped) {
        return StepPlan::Fail;
    }
    if (machine.failingForGood) {
        g_failure = *machine.failingForGood;
        return StepPlan::Fail;
    }
    const auto planned =
        std::find_if(machine.diskFaults.begin(), machine.diskFaults.end(),
                     [number](const Machine::PlannedFault& fault) { return fault.step == number; });
    if (planned == machine.diskFaults.end()) {
        return StepPlan::Go;
    }
    ++machine.faultsMet;
    g_failure = planned->result;
    switch (planned->fault) {
    case DiskFault::FailOnce:
        return StepPlan::Fail;
    case DiskFault::FailForGood:
        machine.failingForGood = planned->result;
        return StepPlan::Fail;
    case DiskFault::WritePart:
        return StepPlan::WritePart;
    case DiskFault::Last:
        machine.stopped = true;
        return StepPlan::Fail;
    case DiskFault::LastMidWrite:
        machine.stopped = true;
        return StepPlan::WritePart;
    }
    return StepPlan::Fail;
}

CFileStep FailedStep() {
    return g_failure;
}

} // namespace headless::detail
