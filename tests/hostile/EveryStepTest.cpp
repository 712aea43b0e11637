#include "tests/hostile/EveryStep.h"

#include <gtest/gtest.h>

// Every step that a launch takes on the disk, in turn, fails once, fails for good, writes part
// of its bytes, keeps a length it was to change, or is the program's last (the launcher ended
// from the task manager, Wine crashing) or the power's. After each, the next start shows the
// launcher with every file holding a text that the plan allows (the old one only where no launch
// wrote it whole) and nothing left beside them, and the launch after that writes what any launch
// writes. So for plain files, files that are links, and folders that take no new files.

namespace {

using headless::DiskFault;
using headless::DiskStep;
using headless::StepKind;

// The faults that do something of their own at a step: part of the bytes only where bytes are
// written, a length kept only where a length is set; elsewhere they fail once, or stop there.
bool Fits(const Fault& fault, const DiskStep& step) {
    switch (fault.fault) {
    case DiskFault::WritePart:
    case DiskFault::LastMidWrite:
        return step.kind == StepKind::Write;
    case DiskFault::LengthNotSet:
        return step.kind == StepKind::SetLength;
    default:
        return true;
    }
}

// Each installation is a case of its own, so that they run side by side.
class EveryStep : public testing::TestWithParam<int> {
protected:
    const Installation& TheInstallation() const { return kInstallations[GetParam()]; }

    // The steps of a launch on the installation with nothing failing.
    std::vector<DiskStep> LaunchSteps() const {
        return StepsOfTheLast(TheInstallation(), {{Press::Start, {}}});
    }
};

TEST_P(EveryStep, ALaunchCutAnywhereLeavesEveryFileWholeAndTheNextLaunchWritesThemAll) {
    const Installation& installation = TheInstallation();
    const std::vector<DiskStep> steps = LaunchSteps();
    ASSERT_FALSE(steps.empty());
    for (const Fault& fault : kFaults) {
        for (const DiskStep& step : steps) {
            if (!Fits(fault, step)) {
                continue;
            }
            const LaidOut laid(installation);
            const FaultedRun launch =
                RunLauncher(Press::Start, {{step.number, fault.fault, fault.result}});
            SCOPED_TRACE(std::string(installation.name) + ": step " + Named(launch, step.number) +
                         " " + fault.name);
            ASSERT_EQ(headless::TheMachine().faultsMet, 1);

            EXPECT_EQ(FinishAfterFaults(laid, Allowed(laid, {launch})), std::vector<std::string>{});
            if (HasFailure()) {
                return;
            }
        }
    }
}

// A launch cut short at any of its steps, by its end or the power's, leaves side files, or a
// file moved aside; the start after it mends them, and each of the mending's steps in turn
// fails in each of those ways. Whatever the mending leaves, the start after it finishes the
// mending: every file holds a text that the plan allows, nothing is left beside them, and the
// launch after writes what any launch writes.
TEST_P(EveryStep, AMendingCutAnywhereIsFinishedByTheStartAfterIt) {
    const Installation& installation = TheInstallation();
    const std::vector<DiskStep> launchSteps = LaunchSteps();
    ASSERT_FALSE(launchSteps.empty());
    for (const Fault& cut : kCuts) {
        for (const DiskStep& cutStep : launchSteps) {
            const Faults cutShort = {{cutStep.number, cut.fault, cut.result}};
            const std::vector<DiskStep> mendingSteps =
                StepsOfTheLast(installation, {{Press::Start, cutShort}, {Press::Escape, {}}});
            for (const Fault& fault : kFaults) {
                for (const DiskStep& step : mendingSteps) {
                    if (!Fits(fault, step)) {
                        continue;
                    }
                    const LaidOut laid(installation);
                    const FaultedRun launch = RunLauncher(Press::Start, cutShort);
                    const FaultedRun mending =
                        RunLauncher(Press::Escape, {{step.number, fault.fault, fault.result}});
                    SCOPED_TRACE(std::string(installation.name) + ": the launch " + cut.name +
                                 " at " + Named(launch, cutStep.number) +
                                 ", then the mending's step " + Named(mending, step.number) + " " +
                                 fault.name);
                    ASSERT_EQ(headless::TheMachine().faultsMet, 1);

                    EXPECT_EQ(FinishAfterFaults(laid, Allowed(laid, {launch, mending})),
                              std::vector<std::string>{});
                    if (HasFailure()) {
                        return;
                    }
                }
            }
        }
    }
}

// A launch cut short at any of its steps, by its end or the power's, is mended by the start
// after it; then the power goes before each step of the launch after that in turn. The start
// after the power cut finds every file holding a text that the plan allows, and the launch
// after writes what any launch writes.
TEST_P(EveryStep, APowerCutAnywhereInTheLaunchAfterAMendingLosesNothing) {
    const Installation& installation = TheInstallation();
    const std::vector<DiskStep> launchSteps = LaunchSteps();
    ASSERT_FALSE(launchSteps.empty());
    const Fault& powerCut = kCuts[1];
    for (const Fault& cut : kCuts) {
        for (const DiskStep& cutStep : launchSteps) {
            const Faults cutShort = {{cutStep.number, cut.fault, cut.result}};
            const std::vector<DiskStep> nextLaunchSteps = StepsOfTheLast(
                installation, {{Press::Start, cutShort}, {Press::Escape, {}}, {Press::Start, {}}});
            for (const DiskStep& step : nextLaunchSteps) {
                const LaidOut laid(installation);
                const FaultedRun launch = RunLauncher(Press::Start, cutShort);
                const FaultedRun mending = RunLauncher(Press::Escape, {});
                const FaultedRun next =
                    RunLauncher(Press::Start, {{step.number, powerCut.fault, powerCut.result}});
                SCOPED_TRACE(std::string(installation.name) + ": the launch " + cut.name + " at " +
                             Named(launch, cutStep.number) + ", then the launch after " +
                             powerCut.name + " " + Named(next, step.number));
                ASSERT_EQ(headless::TheMachine().faultsMet, 1);

                EXPECT_EQ(FinishAfterFaults(laid, Allowed(laid, {launch, mending, next})),
                          std::vector<std::string>{});
                if (HasFailure()) {
                    return;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Installations, EveryStep, testing::Range(0, 5));

} // namespace
