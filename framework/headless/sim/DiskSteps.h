#pragma once

#include "framework/FileSystem.h"
#include "framework/headless/Headless.h"

#include <string>

namespace headless::detail {

// What the disk does with one step of the program, as the test's planned fault says.
enum class StepPlan {
    Go,         // the step is taken as the disk takes it
    Fail,       // the step fails and changes nothing
    WritePart,  // a write writes half of its bytes and fails
    LengthKept, // a change of length is reported done, but the file keeps its length
};

// The one place that every step of the program on the disk passes through: it counts and logs
// the step, and tells what becomes of it (see Machine::diskFaults). Once the program has stopped,
// every step fails and changes nothing. `from` names the file that a move moves.
StepPlan TakeStep(StepKind kind, const std::string& path, const std::string& from = {});

// What the step that failed last gives.
CFileStep FailedStep();

} // namespace headless::detail
