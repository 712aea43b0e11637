#include "framework/headless/sim/DiskSteps.h"

#include <algorithm>

namespace headless {

std::string Describe(const DiskStep& step) {
    static const char* const kNames[] = {"read", "create",     "write",      "flush",
                                         "open", "set length", "move aside", "move in",
                                         "move", "delete",     "mark",       "make folder"};
    return std::to_string(step.number) + " " + kNames[static_cast<int>(step.kind)] + " " +
           step.path;
}

namespace detail {

namespace {

// What the last step that failed gives.
CFileStep g_failure = CFileStep::Failed;

} // namespace

StepPlan TakeStep(StepKind kind, const std::string& path, const std::string& from) {
    Machine& machine = TheMachine();
    const int number = ++machine.diskSteps;
    machine.diskLog.push_back({number, kind, path, from});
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
        return kind == StepKind::Write ? StepPlan::WritePart : StepPlan::Fail;
    case DiskFault::Last:
        machine.stopped = true;
        return StepPlan::Fail;
    case DiskFault::LastMidWrite:
        machine.stopped = true;
        return kind == StepKind::Write ? StepPlan::WritePart : StepPlan::Fail;
    case DiskFault::PowerCut:
        machine.stopped = true;
        PowerCut();
        return StepPlan::Fail;
    case DiskFault::LengthNotSet:
        return kind == StepKind::SetLength ? StepPlan::LengthKept : StepPlan::Fail;
    }
    return StepPlan::Fail;
}

CFileStep FailedStep() {
    return g_failure;
}

} // namespace detail

} // namespace headless
