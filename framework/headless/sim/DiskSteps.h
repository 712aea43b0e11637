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

// What becomes of a step, and what a step that fails gives where the system's own call can say
// so (making a new file, moving, replacing).
struct TakenStep {
    StepPlan plan;
    CFileStep failure;
};

// Every step of the program on the disk passes through here: it counts and logs the step, and
// tells what the plan of faults makes of it (see ProgramRun::diskFaults). Once the program has
// stopped, every step fails and changes nothing. `from` names the file that a move moves. What
// the machine's state refuses (a held file, a closed folder, a full disk) the step itself
// decides.
TakenStep TakeStep(StepKind kind, const std::string& path, const std::string& from = {});

} // namespace headless::detail
