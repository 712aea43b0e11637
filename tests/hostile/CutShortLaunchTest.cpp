#include "framework/headless/Headless.h"
#include "tests/hostile/HostileLaunch.h"

#include <gtest/gtest.h>

#include <functional>

// A launch cut short in the middle of replacing a file (a power cut, the launcher ended from the
// task manager, Wine crashing) leaves the file moved aside, or side files beside it. The next
// start makes every file whole before it reads one, and its launch then writes what a launch
// without any trouble writes; nothing of the dead launch is left, and a player's own files
// beside the four stay. Side files of a launcher that runs at the same time are left alone.

namespace {

namespace fs = std::filesystem;

// The process id of the launch that was cut short: a small one, as Wine gives them again.
constexpr DWORD kDeadWriter = 36;

std::string SideName(const std::string& name, const char* kind, DWORD writer) {
    return name + "." + kind + "~" + std::to_string(writer);
}

// A complete options file of another launch, with another player's name.
const std::string kOtherGameOptions = "<OptionsFile><Gameplay><BloodOn>FALSE</BloodOn></Gameplay>"
                                      "<PlayerName>Osprey</PlayerName></OptionsFile>";

// Files of the player's own beside options.xml, which only look like the launcher's.
void LayOutPlayersFiles(const GameInstallation& game) {
    const fs::path folder = game.GameFolder();
    // A launcher never writes a process id with a leading zero, nor the id 0.
    for (const char* name : {"options.xml.bak", "options.xml.old", "options.xml.tmp~",
                             "options.xml.old~36.xml", "options.xml.old~-36", "modsset.txt.old",
                             "options.xml.old~007", "options.xml.tmp~0", "options.xml.copy~0042"}) {
        WriteBytes(folder / name, std::string("the player's ") + name + "\r\n");
    }
    fs::create_directory(folder / "options.xml.old~40");
}

void MoveAside(const fs::path& folder, const std::string& name, DWORD writer) {
    fs::rename(folder / name, folder / SideName(name, "old", writer));
}

struct CutShortCase {
    const char* name;
    // Lays out what the cut-short launch left, after PrepareFiles and the player's own files.
    std::function<void(const GameInstallation&)> leave;
};

const CutShortCase kCutShortCases[] = {
    {"options.xml moved aside, nothing in its place",
     [](const GameInstallation& game) {
         MoveAside(game.GameFolder(), "options.xml", kDeadWriter);
     }},
    {"a new options.xml cut short beside the whole one",
     [](const GameInstallation& game) {
         WriteBytes(game.GameFolder() / SideName("options.xml", "tmp", kDeadWriter),
                    "<OptionsFile><Gameplay><Blo");
     }},
    {"a complete new options.xml beside the whole one",
     [](const GameInstallation& game) {
         WriteBytes(game.GameFolder() / SideName("options.xml", "tmp", kDeadWriter),
                    kOtherGameOptions);
     }},
    // The old text wins over a complete new one.
    {"options.xml moved aside and the complete new text beside it",
     [](const GameInstallation& game) {
         MoveAside(game.GameFolder(), "options.xml", kDeadWriter);
         WriteBytes(game.GameFolder() / SideName("options.xml", "tmp", kDeadWriter),
                    kOtherGameOptions);
     }},
    {"the replacing done, the moved-aside file still there",
     [](const GameInstallation& game) {
         WriteBytes(game.GameFolder() / SideName("options.xml", "old", kDeadWriter),
                    kOtherGameOptions);
     }},
    {"vk_options.xml moved aside in the mod folder",
     [](const GameInstallation& game) {
         MoveAside(game.ModFolder(), "vk_options.xml", kDeadWriter);
     }},
    {"each of the four files in another state, by several launches",
     [](const GameInstallation& game) {
         MoveAside(game.GameFolder(), "vk_unlockedheroes.xml", 8);
         WriteBytes(game.GameFolder() / SideName("vk_unlockedheroes.xml", "tmp", 8), "<Unlo");
         MoveAside(game.GameFolder(), "options.xml", 4294967295u);
         MoveAside(game.ModFolder(), "vk_options.xml", 1200);
         WriteBytes(game.ModFolder() / SideName("vk_options.xml", "tmp", 12), "");
         WriteBytes(game.GameFolder() / SideName("modsset.txt", "old", 2), "// older\r\n");
         WriteBytes(game.GameFolder() / SideName("modsset.txt", "tmp", 3), "// newer\r\n");
     }},
    // The id of this very process was a dead launch's: this one has written nothing yet.
    {"options.xml moved aside by a dead launch with this launcher's id",
     [](const GameInstallation& game) {
         MoveAside(game.GameFolder(), "options.xml", headless::TheMachine().processId);
     }},
};

TEST(CutShortLaunch, StartUpMakesEveryFileWholeBeforeReadingIt) {
    const Files after = FilesAfterAPlainLaunch();
    for (const auto& test : kCutShortCases) {
        SCOPED_TRACE(test.name);
        GameInstallation game;
        PrepareFiles(game);
        LayOutPlayersFiles(game);
        const std::set<std::string> listed = Listing(game);
        test.leave(game);

        LaunchAndStart();

        EXPECT_EQ(FilesOf(game), after);
        EXPECT_EQ(Listing(game), ListingAfterALaunch(listed));
        EXPECT_TRUE(GameStarted());
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    }
}

TEST(CutShortLaunch, SideFilesOfALauncherRunningNowStay) {
    constexpr DWORD kRunningWriter = 44;
    GameInstallation game;
    PrepareFiles(game);
    // The other launcher is replacing vk_options.xml (its new text is being written) and has
    // just put its options.xml in place, the file it moved aside still there.
    const Files running = {
        {SideName("options.xml", "old", kRunningWriter), "<OptionsFile/>\r\n"},
        {"Mods/Velkan/" + SideName("vk_options.xml", "tmp", kRunningWriter), "<VKOptionsFi"},
    };
    for (const auto& [path, bytes] : running) {
        WriteBytes(game.GameFolder() / path, bytes);
    }
    std::set<std::string> listed = Listing(game);
    // A dead launch with an id of its own left its side file too.
    WriteBytes(game.GameFolder() / SideName("options.xml", "tmp", kDeadWriter), "<Opt");
    headless::TheMachine().runningLaunchers = {kRunningWriter, 52};

    LaunchAndStart();

    EXPECT_EQ(FilesOf(game), FilesAfterAPlainLaunch());
    EXPECT_EQ(Listing(game), ListingAfterALaunch(listed));
    for (const auto& [path, bytes] : running) {
        EXPECT_EQ(ReadBytes(game.GameFolder() / path), bytes) << path;
    }
    EXPECT_TRUE(GameStarted());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}

} // namespace
