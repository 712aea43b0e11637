#include "framework/headless/Headless.h"
#include "tests/hostile/EveryStep.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// One input is a schedule of faults of the disk over three runs of the launcher on one
// installation: a launch, a start that the player closes at once, and a second launch. Its
// first byte chooses the installation (plain files, the first launch, a symbolically linked
// options.xml, a hard-linked vk_options.xml); every three bytes after it plan one fault: the
// run, the step of that run, and what the step does (fails once, is refused once, fails for
// good, writes part of its bytes, is the last, is the last in the middle of a write). Then a
// start and a launch with nothing failing must finish whatever the runs left: every file holds
// its old text or one that a launch writes, nothing is left beside them, the launch writes what
// any launch writes from them, the game starts, and a link still names its file. A broken
// invariant aborts, so the input is kept.

namespace {

constexpr int kRuns = 3;
// The steps a schedule may name in one run: more than a launch takes on these installations.
constexpr int kStepsPerRun = 64;

void Check(bool holds, const char* invariant) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        for (const std::string& line : headless::TheMachine().diskLog) {
            std::fprintf(stderr, "  %s\n", line.c_str());
        }
        std::abort();
    }
}

struct Schedule {
    const Installation* installation;
    std::vector<headless::Machine::PlannedFault> faults[kRuns];
};

Schedule Read(const std::uint8_t* data, std::size_t size) {
    // The closed folders' installation is left to the table of every step: a disk that stops in
    // the middle of writing a file there may leave part of each text, by design.
    constexpr std::size_t kOpenInstallations = 4;
    Schedule schedule{&kInstallations[size > 0 ? data[0] % kOpenInstallations : 0], {}};
    for (std::size_t at = 1; at + 2 < size; at += 3) {
        const Fault& fault = kFaults[data[at + 2] % std::size(kFaults)];
        schedule.faults[data[at] % kRuns].push_back(
            {1 + data[at + 1] % kStepsPerRun, fault.fault, fault.result});
    }
    return schedule;
}

struct RunOutcome {
    bool failedLoad;   // it showed that an options file failed to load
    bool mayLeavePart; // a write in place without a copy may have been cut in the middle
};

// Runs the launcher once with its faults. A new file refused as a folder that takes no new files
// refuses it leaves no room for a copy of the old text, as in such a folder: a fault in the middle
// of the write in place that follows may leave part of each text, where a stop, a disk failing
// for good or a second fault keeps the old text from going back.
RunOutcome Run(int run, const std::vector<headless::Machine::PlannedFault>& faults) {
    headless::Restart();
    headless::TheMachine().diskFaults = faults;
    if (run == 1) {
        OpenAndClose();
    } else {
        LaunchAndStart();
    }
    bool noRoomForACopy = false;
    for (const auto& fault : faults) {
        noRoomForACopy = noRoomForACopy || (fault.result == CFileStep::Denied &&
                                            Step(fault.step).find(" create ") != std::string::npos);
    }
    bool mayLeavePart = false;
    for (const auto& fault : faults) {
        mayLeavePart = mayLeavePart || (noRoomForACopy && WritesBytes(Step(fault.step)));
    }
    return {ShowedFailedLoad(), mayLeavePart};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Schedule schedule = Read(data, size);
    const LaidOut laid(*schedule.installation);

    // A start that could not read the mod's options file writes it from what it has.
    bool modOptionsUnread = false;
    bool mayLeavePart = false;
    for (int run = 0; run < kRuns; ++run) {
        const RunOutcome outcome = Run(run, schedule.faults[run]);
        modOptionsUnread = modOptionsUnread || outcome.failedLoad;
        mayLeavePart = mayLeavePart || outcome.mayLeavePart;
    }

    const AllowedTexts allowed = Allowed(laid.before, modOptionsUnread, 2);
    const std::vector<std::string> broken =
        FinishAfterFaults(laid.game, laid.elsewhere.Path(), laid.listed, allowed, mayLeavePart);
    for (const std::string& line : broken) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    Check(broken.empty(), "a start and a launch with nothing failing finish what the runs left");
    return 0;
}
