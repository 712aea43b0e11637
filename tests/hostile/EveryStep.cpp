/*
 * Lays out installations, runs the headless launcher against planned disk faults, and decides
 * which texts each of the four written files may hold afterwards. A case builds a LaidOut, which
 * records the files and the listing before anything runs, and then makes one or more RunLauncher
 * calls. Each call restarts the shared headless machine, installs its faults and returns the disk
 * log with the count of start-up steps. Allowed reads those logs through WroteWhole and
 * ReadOfOptionsFailed. FinishAfterFaults must come last, because it runs the launcher twice more
 * with no faults and checks the results against what Allowed returned.
 */
#include "tests/hostile/EveryStep.h"

#include "launcher/Velkan LauncherDlg.h"
#include "tests/support/Texts.h"
#include "tests/support/User.h"

#include <algorithm>

namespace fs = std::filesystem;
using headless::DiskFault;
using headless::DiskStep;
using headless::StepKind;

namespace {

enum class Link { Symbolic, Hard };

// The real file is renamed into `elsewhere` under its own filename first, so that its old path is
// free for the link. That moved file is the one FinishAfterFaults later compares with what the
// link shows.
void LinkTo(const fs::path& name, const fs::path& elsewhere, Link link) {
    const fs::path linked = elsewhere / name.filename();
    fs::rename(name, linked);
    if (link == Link::Symbolic) {
        fs::create_symlink(linked, name);
    } else {
        fs::create_hard_link(linked, name);
    }
}

} // namespace

const Installation kInstallations[5] = {
    {"plain files", [](const GameInstallation&, const fs::path&) {}},
    {"the first launch, without the mod's two files",
     [](const GameInstallation& game, const fs::path&) {
         fs::remove(game.GameFolder() / "vk_unlockedheroes.xml");
         fs::remove(game.GameFolder() / "modsset.txt");
     }},
    {"options.xml a symbolic link",
     [](const GameInstallation& game, const fs::path& elsewhere) {
         LinkTo(game.GameFolder() / "options.xml", elsewhere, Link::Symbolic);
     }},
    {"vk_options.xml a hard link",
     [](const GameInstallation& game, const fs::path& elsewhere) {
         LinkTo(game.ModFolder() / "vk_options.xml", elsewhere, Link::Hard);
     }},
    {"folders that take no new files",
     [](const GameInstallation& game, const fs::path&) {
         // This layout changes no file, only the machine's state, so `before` holds the same texts
         // as for plain files.
         headless::TheMachine().closedFolders = {game.GameFolder().string(),
                                                 game.ModFolder().string()};
     }},
};

// PrepareFiles must run before layOut, which removes or moves the prepared files. `before` and
// `listed` are taken after the layout, so they describe the installation as this case lays it out.
LaidOut::LaidOut(const Installation& installation) {
    PrepareFiles(game);
    installation.layOut(game, elsewhere.Path());
    before = FilesOf(game);
    listed = Listing(game);
}

// Only the refused case reports Denied; every other fault reports Failed.
const Fault kFaults[8] = {
    {"fails once", DiskFault::FailOnce, CFileStep::Failed},
    {"is refused once", DiskFault::FailOnce, CFileStep::Denied},
    {"fails for good", DiskFault::FailForGood, CFileStep::Failed},
    {"writes part of its bytes", DiskFault::WritePart, CFileStep::Failed},
    {"is the last", DiskFault::Last, CFileStep::Failed},
    {"is the last, in the middle of a write", DiskFault::LastMidWrite, CFileStep::Failed},
    {"has the power go before it", DiskFault::PowerCut, CFileStep::Failed},
    {"keeps the length it was to change", DiskFault::LengthNotSet, CFileStep::Failed},
};

const Fault kCuts[2] = {
    {"is the last", DiskFault::Last, CFileStep::Failed},
    {"has the power go before it", DiskFault::PowerCut, CFileStep::Failed},
};

// startUpSteps splits the log. For Start, the callback records the step count at the moment Start
// is pressed; for Escape, the whole run is start-up, so the count is read after the dialog closes.
// If start-up took 12 steps, then steps numbered 13 and above belong to the launch.
FaultedRun RunLauncher(Press press, const Faults& faults) {
    headless::Restart();
    headless::TheMachine().diskFaults = faults;
    int startUpSteps = 0;
    CLauncherDlg dlg;
    if (press == Press::Start) {
        LaunchWithStart(dlg,
                        [&](CLauncherDlg&) { startUpSteps = headless::TheMachine().diskSteps; });
    } else {
        user::RunModal(dlg, [](CDialog& d) { user::PressEscape(d); });
        startUpSteps = headless::TheMachine().diskSteps;
    }
    return {press, faults, headless::TheMachine().diskLog, startUpSteps};
}

// Every run works on the same files laid out once, so earlier runs (a cut-short launch, then a
// mending start) set up the disk that the last run sees. Only the last run's steps are kept, so
// their numbers can be targeted by a fault in a fresh repeat of the same runs.
std::vector<DiskStep> StepsOfTheLast(const Installation& installation,
                                     const std::vector<std::pair<Press, Faults>>& runs) {
    const LaidOut laid(installation);
    std::vector<DiskStep> steps;
    for (const auto& [press, faults] : runs) {
        steps = RunLauncher(press, faults).steps;
    }
    return steps;
}

std::string Named(const FaultedRun& run, int number) {
    const auto found =
        std::find_if(run.steps.begin(), run.steps.end(),
                     [number](const DiskStep& step) { return step.number == number; });
    // A fault that ends a run early can leave that run without a step of the planned number; the
    // fallback text names the missing number instead.
    return found != run.steps.end() ? headless::Describe(*found)
                                    : "no step " + std::to_string(number);
}

namespace {

// Whether the plan made the step of that number fail: a fault planned there, or one before it
// after which every step fails or none is taken.
bool Faulted(const Faults& faults, int number) {
    return std::any_of(faults.begin(), faults.end(), [number](const auto& fault) {
        // A lasting fault counts for its own step and every later one. PowerCut at step 7 marks
        // steps 7, 8 and 9 as faulted, while FailOnce, WritePart or LengthNotSet at step 7 marks
        // only step 7.
        const bool lasting =
            fault.fault == DiskFault::FailForGood || fault.fault == DiskFault::Last ||
            fault.fault == DiskFault::LastMidWrite || fault.fault == DiskFault::PowerCut;
        return fault.step == number || (lasting && fault.step < number);
    });
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// Whether the step is on the target or one of its side files, beside it or in the player's own
// folder.
bool OnTarget(const DiskStep& step, const std::string& target, const std::string& ownFolder) {
    // For a target ending in options.xml, this matches the target itself, any path beginning
    // "options.xml." beside it, and any file whose name begins "options.xml." inside ownFolder.
    const std::string name = fs::path(target).filename().string();
    return step.path == target || StartsWith(step.path, target + ".") ||
           (StartsWith(step.path, ownFolder) &&
            StartsWith(fs::path(step.path).filename().string(), name + "."));
}

// Whether the run wrote the target whole: its new text moved into its place, or, written where
// it stands, read back after its flush and then a copy of its old text let go, with nothing
// failing on the way but a try at letting a copy go.
bool WroteWhole(const FaultedRun& run, const std::string& target, const std::string& ownFolder) {
    const auto unfaulted = [&run](const DiskStep& step) {
        return !Faulted(run.faults, step.number);
    };
    // Start-up's mending writes old texts back the same way: only the launch's own steps count.
    const auto launchSteps =
        std::find_if(run.steps.begin(), run.steps.end(),
                     [&run](const DiskStep& step) { return step.number > run.startUpSteps; });
    // The first way of writing whole is an unfaulted MoveIn onto the target, or a Move onto it
    // from one of its .tmp~ side files.
    for (auto step = launchSteps; step != run.steps.end(); ++step) {
        if (unfaulted(*step) && step->path == target &&
            (step->kind == StepKind::MoveIn ||
             (step->kind == StepKind::Move && StartsWith(step->from, target + ".tmp~")))) {
            return true;
        }
    }
    for (auto open = launchSteps; open != run.steps.end(); ++open) {
        if (open->kind != StepKind::Open || open->path != target) {
            continue;
        }
        // The second way walks the run of consecutive on-target steps after each Open of the
        // target. A Write or SetLength clears the earlier flush and read back, a Flush counts only
        // after a write, and a Read counts only after a flush. Open, Write, Flush, Read, then an
        // unfaulted Delete gives true; Open, Write, Read, Delete does not.
        bool written = false;
        bool flushed = false;
        bool readBack = false;
        for (auto step = open; step != run.steps.end() && OnTarget(*step, target, ownFolder);
             ++step) {
            // Deletes are checked before the fault test, so a faulted Delete is passed over rather
            // than ending the walk. A failed try at letting a copy go does not spoil a whole
            // write.
            if (step->kind == StepKind::Delete) {
                if (readBack && unfaulted(*step)) {
                    return true;
                }
                continue;
            }
            if (!unfaulted(*step)) {
                break;
            }
            if (step->path != target) {
                continue;
            }
            if (step->kind == StepKind::Write || step->kind == StepKind::SetLength) {
                written = true;
                flushed = readBack = false;
            } else if (step->kind == StepKind::Flush) {
                flushed = written;
            } else if (step->kind == StepKind::Read) {
                readBack = flushed;
            }
        }
    }
    return false;
}

// Whether a read of either options file, or of a text of theirs kept aside, failed.
bool ReadOfOptionsFailed(const FaultedRun& run) {
    return std::any_of(run.steps.begin(), run.steps.end(), [&run](const DiskStep& step) {
        // Matching by name prefix also covers kept-aside texts such as options.xml.old~36.
        const std::string name = fs::path(step.path).filename().string();
        return step.kind == StepKind::Read && Faulted(run.faults, step.number) &&
               (StartsWith(name, "options.xml") || StartsWith(name, "vk_options.xml"));
    });
}

// The mod's options file as a launch writes it when it could not read it: its first run as the
// table holds it without the file, empty, and the switches off.
const std::string kModOptionsUnread = WrittenModOptions("", "FALSE", "FALSE", "FALSE");

} // namespace

AllowedTexts Allowed(const LaidOut& laid, const std::vector<FaultedRun>& runs) {
    const Files after = FilesAfterAPlainLaunch();
    // Appending an empty path leaves a trailing separator, so that prefix tests match only inside
    // this folder and not in a sibling folder whose name starts the same way.
    const std::string ownFolder = (laid.game.AppDataFolder() / "").string();
    const auto launches = std::count_if(
        runs.begin(), runs.end(), [](const FaultedRun& run) { return run.press == Press::Start; });
    AllowedTexts allowed;
    for (const char* written : kWrittenFiles) {
        const std::string name = fs::path(written).filename().string();
        const std::string target = (laid.game.GameFolder() / written).string();
        allowed[name] = {after.at(name)};
        // launches counts only Start runs. In the power-cut test, the first launch and the last
        // launch make two, so the second-launch text of options.xml is allowed as well.
        if (name == "options.xml" && launches > 1) {
            allowed[name].insert(FilesAfterASecondLaunch().at(name));
        }
        // The text from before the runs stays allowed only while no Start run wrote this file
        // whole.
        if (std::none_of(runs.begin(), runs.end(), [&](const FaultedRun& run) {
                return run.press == Press::Start && WroteWhole(run, target, ownFolder);
            })) {
            allowed[name].insert(laid.before.at(name));
        }
    }
    if (std::any_of(runs.begin(), runs.end(), ReadOfOptionsFailed)) {
        allowed["vk_options.xml"].insert(kModOptionsUnread);
    }
    return allowed;
}

Files NextLaunch(const Files& now) {
    const Files after = FilesAfterAPlainLaunch();
    const std::string second = FilesAfterASecondLaunch().at("options.xml");
    Files next = after;
    const std::string& options = now.at("options.xml");
    // A plain-launch or second-launch options.xml leads to the second-launch text; an old text
    // leads back to the plain-launch text.
    if (options == after.at("options.xml") || options == second) {
        next["options.xml"] = second;
    }
    if (now.at("vk_options.xml") == kModOptionsUnread) {
        next["vk_options.xml"] = kModOptionsUnread;
    }
    return next;
}

std::set<std::string> ListingWith(std::set<std::string> listed, const Files& now) {
    for (const char* written : kWrittenFiles) {
        if (now.at(fs::path(written).filename().string()) != "<none>") {
            listed.insert(written);
        }
    }
    return listed;
}

namespace {

// Collects what did not hold.
class CFindings {
public:
    // Each check that fails adds its message to the findings, and checking goes on, so one call
    // reports every check that did not hold.
    void Expect(bool holds, const std::string& what) {
        if (!holds) {
            m_lines.push_back(what);
        }
    }
    std::vector<std::string> Lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

// The player's own folder holds at most the launcher's folder, and that one nothing.
bool NothingKept(const GameInstallation& game) {
    const Files kept = FilesIn(game.AppDataFolder());
    // An empty folder passes, and so does one holding only the launcher's own folder, which must
    // itself be empty.
    return kept.empty() || kept == Files{{"Velkan Launcher", "<folder>"}};
}

} // namespace

std::vector<std::string> FinishAfterFaults(const LaidOut& laid, const AllowedTexts& allowed) {
    const GameInstallation& game = laid.game;
    CFindings findings;
    // The mending start runs with no faults, and its result is checked against the allowed texts
    // before the clean launch changes anything.
    RunLauncher(Press::Escape, {});
    const Files mended = FilesOf(game);
    for (const auto& [name, bytes] : mended) {
        // allowed.at throws for any file name that Allowed did not cover.
        findings.Expect(allowed.at(name).count(bytes) == 1,
                        name + " holds neither a text allowed it: " + bytes);
    }
    findings.Expect(BoxTexts().empty(), "the start after shows a message");
    findings.Expect(Listing(game) == ListingWith(laid.listed, mended),
                    "the start after leaves files beside the four, or misses one");
    findings.Expect(NothingKept(game), "the start after leaves a copy in the player's own folder");

    RunLauncher(Press::Start, {});
    // The clean launch is expected to write what NextLaunch derives from the mended texts, not
    // simply the plain-launch texts.
    findings.Expect(FilesOf(game) == NextLaunch(mended),
                    "the launch after writes other texts than a launch writes");
    findings.Expect(BoxTexts().empty(), "the launch after shows a message");
    findings.Expect(Listing(game) == ListingAfterALaunch(laid.listed),
                    "the launch after leaves files beside the four, or misses one");
    findings.Expect(NothingKept(game), "the launch after leaves a copy in the player's own folder");
    findings.Expect(GameStarted(), "the launch after does not start the game");
    const fs::path elsewhere = laid.elsewhere.Path();
    // Each file in `elsewhere` is one a link names. options.xml sits in the game folder and any
    // other in the mod folder. Equal st_ino values from Status show that the path and the file
    // elsewhere are still the same file.
    for (const auto& [name, bytes] : FilesIn(elsewhere)) {
        const fs::path linkName =
            (name == "options.xml" ? game.GameFolder() : game.ModFolder()) / name;
        findings.Expect(bytes == FilesOf(game).at(name),
                        name + " differs from what its link shows");
        findings.Expect(Status(linkName).st_ino == Status(elsewhere / name).st_ino,
                        name + " is no longer a link to its file");
    }
    return findings.Lines();
}
