#include "framework/headless/Headless.h"
#include "tests/hostile/EveryStep.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// One input is a schedule of faults of the disk over three runs of the launcher on one
// installation: a launch, a start that the player closes at once, and a second launch. Its
// first byte chooses the installation (plain files, the first launch, a symbolically linked
// options.xml, a hard-linked vk_options.xml, folders that take no new files); every three bytes
// after it plan one fault: the run, the step of that run, and what the step does (see kFaults).
// Then a start and a launch with nothing failing must finish whatever the runs left: every file
// holds a text that the plan allows it, nothing is left beside them, the launch writes what any
// launch writes from them, the game starts, and a link still names its file. A broken invariant
// aborts, so the input is kept.

namespace {

constexpr int kRuns = 3;
// The steps a schedule may name in one run: more than a launch takes on these installations.
constexpr int kStepsPerRun = 64;

struct Schedule {
    const Installation* installation;
    Faults faults[kRuns];
};

Schedule Read(const std::uint8_t* data, std::size_t size) {
    Schedule schedule{&kInstallations[size > 0 ? data[0] % std::size(kInstallations) : 0], {}};
    for (std::size_t at = 1; at + 2 < size; at += 3) {
        const Fault& fault = kFaults[data[at + 2] % std::size(kFaults)];
        schedule.faults[data[at] % kRuns].push_back(
            {1 + data[at + 1] % kStepsPerRun, fault.fault, fault.result});
    }
    return schedule;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Schedule schedule = Read(data, size);
    const LaidOut laid(*schedule.installation);

    std::vector<FaultedRun> runs;
    for (int run = 0; run < kRuns; ++run) {
        runs.push_back(RunLauncher(run == 1 ? Press::Escape : Press::Start, schedule.faults[run]));
    }

    const std::vector<std::string> broken = FinishAfterFaults(laid, Allowed(laid, runs));
    if (!broken.empty()) {
        for (const std::string& line : broken) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        for (const FaultedRun& run : runs) {
            std::fprintf(stderr, "a %s:\n", run.press == Press::Start ? "launch" : "start");
            for (const headless::DiskStep& step : run.steps) {
                std::fprintf(
                    stderr, "  %s%s\n", headless::Describe(step).c_str(),
                    std::any_of(run.faults.begin(), run.faults.end(),
                                [&step](const auto& fault) { return fault.step == step.number; })
                        ? "  <- fault"
                        : "");
            }
        }
        std::fprintf(stderr, "invariant broken: a start and a launch with nothing failing finish "
                             "what the runs left\n");
        std::abort();
    }
    return 0;
}
