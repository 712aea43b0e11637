#include "tests/hostile/EveryStep.h"
#include "framework/headless/Headless.h"
#include "launcher/Velkan LauncherDlg.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

// Every step that a launch takes on the disk, in turn, fails once, fails for good, writes part
// of its bytes, or is the program's last (a power cut, the launcher ended from the task manager,
// Wine crashing). After each, the next start shows the launcher with every file holding its old
// text or its new one and nothing left beside them, and the launch after that writes what any
// launch writes. So for plain files, files that are links, and folders that take no new files.

namespace {

using headless::DiskFault;

TEST(EveryStep, ALaunchCutAnywhereLeavesEveryFileWholeAndTheNextLaunchWritesThemAll) {
    for (const Installation& installation : kInstallations) {
        for (const Fault& fault : kFaults) {
            for (int step = 1;; ++step) {
                const LaidOut laid(installation);
                headless::TheMachine().diskFaults = {{step, fault.fault, fault.result}};

                LaunchAndStart();

                if (headless::TheMachine().faultsMet == 0) {
                    break;
                }
                const std::string taken = Step(step);
                SCOPED_TRACE(std::string(installation.name) + ": step " + taken + " " + fault.name);
                const bool mayLeavePart = MayLeavePart(installation.closed, fault.fault, taken);
                const auto allowed = Allowed(laid.before, ShowedFailedLoad(), 1);

                EXPECT_EQ(FinishAfterFaults(laid.game, laid.elsewhere.Path(), laid.listed, allowed,
                                            mayLeavePart),
                          std::vector<std::string>{});
                if (HasFailure()) {
                    return;
                }
            }
        }
    }
}

// A launch cut short at any of its steps leaves side files, or a file moved aside; the start
// after it mends them, and each of the mending's steps in turn fails once, fails for good,
// writes part of its bytes or is the program's last. Whatever the mending leaves, the start
// after it finishes the mending: every file holds its old text or its new one, nothing is left
// beside them, and the launch after writes what any launch writes.
TEST(EveryStep, AMendingCutAnywhereIsFinishedByTheStartAfterIt) {
    // The links and plain files; folders that take no new files hold no side files to mend.
    for (const Installation& installation : kInstallations) {
        if (installation.closed) {
            continue;
        }
        for (int cut = 1;; ++cut) {
            bool cutMet = false;
            for (const Fault& fault : kFaults) {
                for (int step = 1;; ++step) {
                    const LaidOut laid(installation);
                    headless::TheMachine().diskFaults = {{cut, DiskFault::Last}};
                    LaunchAndStart();
                    cutMet = headless::TheMachine().faultsMet != 0;
                    if (!cutMet) {
                        break;
                    }
                    const std::string cutStep = Step(cut);
                    const auto allowed = Allowed(laid.before, ShowedFailedLoad(), 1);

                    headless::Restart();
                    headless::TheMachine().diskFaults = {{step, fault.fault, fault.result}};
                    OpenAndClose();
                    if (headless::TheMachine().faultsMet == 0) {
                        break;
                    }
                    SCOPED_TRACE(std::string(installation.name) + ": the launch cut before " +
                                 cutStep + ", then the mending's step " + Step(step) + " " +
                                 fault.name);

                    EXPECT_EQ(FinishAfterFaults(laid.game, laid.elsewhere.Path(), laid.listed,
                                                allowed, false),
                              std::vector<std::string>{});
                    if (HasFailure()) {
                        return;
                    }
                }
                if (!cutMet) {
                    break;
                }
            }
            if (!cutMet) {
                break;
            }
        }
    }
}

} // namespace
