/*
 * Keeps one machine as a function-local static. Reset replaces all of it and drops the cache,
 * while Restart clears only the program run and counts a new process id.
 */
#include "framework/headless/Headless.h"

#include "framework/headless/sim/Cache.h"

namespace headless {

Machine& TheMachine() {
    static Machine machine;
    return machine;
}

void Reset() {
    TheMachine() = Machine{};
    detail::ForgetCache();
}

void PowerCut() {
    detail::LoseUnflushed();
}

void Restart() {
    Machine& machine = TheMachine();
    static_cast<ProgramRun&>(machine) = ProgramRun{};
    ++machine.processId;
}

} // namespace headless
