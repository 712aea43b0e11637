#pragma once

#include "framework/headless/Headless.h"
#include "tests/hostile/HostileLaunch.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// What the tests of faults at every step share: the installations they launch on, the faults
// they plan, and what the four files may hold afterwards.

// How the four files stand before the launch, beyond PrepareFiles.
struct Installation {
    const char* name;
    // Lays out the case in the game folder and a folder elsewhere; the files it puts elsewhere
    // are the files that links name, by their names there.
    std::function<void(const GameInstallation&, const std::filesystem::path& elsewhere)> layOut;
    // Whether the game's folders take no new files, and a write cut short in the middle of a
    // file therefore has no copy of the old text beside it.
    bool closed;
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
// Fails once, is refused once, fails for good, writes part of its bytes, is the last, and is the
// last in the middle of a write.
extern const Fault kFaults[6];

// A start of the launcher that the player closes at once.
void OpenAndClose();

// The step of that number as the disk's log names it.
std::string Step(int step);

// Whether the step writes a file's bytes: a write, a change of its length, or a flush.
bool WritesBytes(const std::string& step);

// Whether the fault may leave part of each text in a file: only a stop, or a disk that fails for
// good, in the middle of writing a file where it stands without room for a copy of its old text
// (a folder that takes no new files, or refused one), so that the old text cannot go back.
bool MayLeavePart(bool noRoomForACopy, headless::DiskFault fault, const std::string& step);

// The mod's options file as a launch writes it when it could not read it: its first run as the
// table holds it without the file, empty, and the switches off.
extern const std::string kModOptionsUnread;

// Whether the start showed that an options file failed to load: its launch then writes the mod's
// options file from what it has, as it writes an unreadable one.
bool ShowedFailedLoad();

// The texts that each of the four files may hold after so many launches: its old text, or one
// that a launch writes from what start-up read (the game's options file as a second launch
// writes it, too, after two), and the mod's as a launch writes it unread where a start could not
// read it.
using AllowedTexts = std::map<std::string, std::set<std::string>>;
AllowedTexts Allowed(const Files& before, bool modOptionsUnread, int launches);

// What a launch writes from what the files hold now.
Files NextLaunch(const Files& now);

// The game folder lists what it listed before, and the files of the four that are there now;
// a file that was there before must be there still (see Allowed).
std::set<std::string> ListingWith(std::set<std::string> listed, const Files& now);

// The start after faulted runs and the launch after it, with nothing failing any more: the start
// shows the launcher, every file holds one of the texts allowed, and nothing is left beside
// them; the launch writes what a launch writes from those texts, starts the game, and leaves
// every link naming its file (the files in `elsewhere`). What did not hold, one line each.
// Where the faults may have left part of each text in a file, the texts are not looked at.
std::vector<std::string> FinishAfterFaults(const GameInstallation& game,
                                           const std::filesystem::path& elsewhere,
                                           const std::set<std::string>& listed,
                                           const AllowedTexts& allowed, bool mayLeavePart);
