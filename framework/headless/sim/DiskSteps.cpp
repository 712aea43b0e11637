/*
 * Counts each step the simulated program takes on the disk, logs it, and decides what the test's
 * plan of faults makes of it. The step counter, log, fault list, count of faults met, and the stop
 * and fail-for-good flags all live on the shared machine. The checks run in a fixed order: a
 * stopped run first, then a lasting failure, then a fault planned for this step's number.
 */
#include "framework/headless/sim/DiskSteps.h"

#include <algorithm>

namespace headless {

namespace {

const char* KindName(StepKind kind) {
    switch (kind) {
    case StepKind::Read:
        return "read";
    case StepKind::Create:
        return "create";
    case StepKind::Write:
        return "write";
    case StepKind::Flush:
        return "flush";
    case StepKind::Open:
        return "open";
    case StepKind::SetLength:
        return "set length";
    case StepKind::MoveAside:
        return "move aside";
    case StepKind::MoveIn:
        return "move in";
    case StepKind::Move:
        return "move";
    case StepKind::Delete:
        return "delete";
    case StepKind::Mark:
        return "mark";
    case StepKind::MakeFolder:
        return "make folder";
    }
    return "?";
}

} // namespace

std::string Describe(const DiskStep& step) {
    // For example, step 7, a write of "a\b.txt", reads "7 write a\b.txt".
    return std::to_string(step.number) + " " + KindName(step.kind) + " " + step.path;
}

namespace detail {

TakenStep TakeStep(StepKind kind, const std::string& path, const std::string& from) {
    Machine& machine = TheMachine();
    // Numbered before any check, so steps refused after a stop still get their own numbers and
    // places in the log.
    const int number = ++machine.diskSteps;
    machine.diskLog.push_back({number, kind, path, from});
    // A stopped run outranks everything, even a fault planned for this very step.
    if (machine.stopped) {
        return {StepPlan::Fail, CFileStep::Failed};
    }
    // After a FailForGood fault, every later step fails with that fault's result, planned or not.
    if (machine.failingForGood) {
        return {StepPlan::Fail, *machine.failingForGood};
    }
    // Only the first fault planned for this number counts.
    const auto planned =
        std::find_if(machine.diskFaults.begin(), machine.diskFaults.end(),
                     [number](const Machine::PlannedFault& fault) { return fault.step == number; });
    if (planned == machine.diskFaults.end()) {
        return {StepPlan::Go, CFileStep::Done};
    }
    // Only steps that meet a planned fault count here; those refused for a stop or a lasting
    // failure do not.
    ++machine.faultsMet;
    const auto fails = [planned](StepPlan plan) { return TakenStep{plan, planned->result}; };
    // WritePart and LastMidWrite write part only on a write; any other kind of step simply fails.
    const bool writes = kind == StepKind::Write;
    switch (planned->fault) {
    case DiskFault::FailOnce:
        return fails(StepPlan::Fail);
    case DiskFault::FailForGood:
        machine.failingForGood = planned->result;
        return fails(StepPlan::Fail);
    case DiskFault::WritePart:
        return fails(writes ? StepPlan::WritePart : StepPlan::Fail);
    case DiskFault::Last:
        // This step fails, and the stop makes every later step fail with Failed.
        machine.stopped = true;
        return fails(StepPlan::Fail);
    case DiskFault::LastMidWrite:
        machine.stopped = true;
        return fails(writes ? StepPlan::WritePart : StepPlan::Fail);
    case DiskFault::PowerCut:
        machine.stopped = true;
        // Unflushed data is lost before the failure is returned.
        PowerCut();
        return fails(StepPlan::Fail);
    // Only a SetLength step is reported done with its length kept; any other kind fails.
    case DiskFault::LengthNotSet:
        return fails(kind == StepKind::SetLength ? StepPlan::LengthKept : StepPlan::Fail);
    }
    return fails(StepPlan::Fail);
}

} // namespace detail

} // namespace headless
