#pragma once

#include "framework/headless/Headless.h"
#include "tests/hostile/HostileLaunch.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// What the tests of faults at every step share: the installations they launch on, the faults
// they plan, and what the four files may hold afterwards, as the plan of faults decides it.

// How the four files stand before the launch, beyond PrepareFiles.
struct Installation {
    const char* name;
    // Lays out the case in the game folder and a folder elsewhere; the files it puts elsewhere
    // are the files that links name, by their names there.
    std::function<void(const GameInstallation&, const std::filesystem::path& elsewhere)> layOut;
};
// Plain files, the first launch, options.xml a symbolic link, vk_options.xml a hard link, and
// folders that take no new files.
extern const Installation kInstallations[5];

// An installation laid out for one case on a fresh machine (PrepareFiles, then its own layout),
// with the four files and the game folder's listing as they were before anything ran.
struct LaidOut {
    explicit LaidOut(const Installation& installation);

    GameInstallation game;
    TempFolder elsewhere;
    Files before;
    std::set<std::string> listed;
};

struct Fault {
    const char* name;
    headless::DiskFault fault;
    CFileStep result;
};
// Fails once, is refused once, fails for good, writes part of its bytes, is the last, is the
// last in the middle of a write, the power goes before it, and a length reported set but kept.
extern const Fault kFaults[8];
// The ways a run is cut short: the program's last step, and the power going.
extern const Fault kCuts[2];

using Faults = std::vector<headless::Machine::PlannedFault>;

// What the player does once the launcher is open: a launch, or a start closed at once.
enum class Press { Start, Escape };

// One run of the launcher on the disk with its planned faults, and the steps it took.
struct FaultedRun {
    Press press;
    Faults faults;
    std::vector<headless::DiskStep> steps;
    // How many steps start-up took before the player pressed Start: the launch's own follow.
    int startUpSteps;
};
// Starts the launcher anew with those faults.
FaultedRun RunLauncher(Press press, const Faults& faults);
// The steps that the last of these runs takes, each with its own faults, on the installation
// laid out afresh: the steps that a table makes fail in turn.
std::vector<headless::DiskStep> StepsOfTheLast(const Installation& installation,
                                               const std::vector<std::pair<Press, Faults>>& runs);

// The step of that number as a log names it, for the failure message.
std::string Named(const FaultedRun& run, int number);

// The texts that each of the four files may hold after the runs, as the plan decides it: a text
// that a launch writes from what start-up read (the game's options file as a second launch
// writes it, too, after two launches), and the old text only while no launch has written the
// file whole (its new text has taken the file's place, or it was written where it stands and
// seen whole, and every copy of an older text is gone). The mod's options file as a launch
// writes it unread only where a read of an options file failed.
using AllowedTexts = std::map<std::string, std::set<std::string>>;
AllowedTexts Allowed(const LaidOut& laid, const std::vector<FaultedRun>& runs);

// What a launch writes from what the files hold now.
Files NextLaunch(const Files& now);

// The game folder lists what it listed before, and the files of the four that are there now;
// a file that was there before must be there still (see Allowed).
std::set<std::string> ListingWith(std::set<std::string> listed, const Files& now);

// The start after faulted runs and the launch after it, with nothing failing any more: the start
// shows the launcher, every file holds one of the texts allowed, and nothing is left beside
// them or in the player's own folder; the launch writes what a launch writes from those texts,
// starts the game, and leaves every link naming its file (the files in `elsewhere`). What did
// not hold, one line each.
std::vector<std::string> FinishAfterFaults(const LaidOut& laid, const AllowedTexts& allowed);
