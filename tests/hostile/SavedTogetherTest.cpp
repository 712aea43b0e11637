#include "framework/headless/Headless.h"
#include "framework/saving/Saving.h"
#include "framework/saving/SideFiles.h"
#include "tests/hostile/HostileLaunch.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

// Files saved together find their side files with one listing of each folder: what a dead launch
// left beside each of them, in two folders, and in the player's own folder, is mended as it is
// when each file is mended alone. The listing serves the first saving of each file; a later one,
// or one of a file that was not listed, looks for itself.

namespace {

namespace fs = std::filesystem;

struct Folders {
    Folders() {
        headless::Reset();
        headless::TheMachine().appDataFolder = own.Path().string();
        fs::create_directory(own.Path() / "Velkan Launcher");
    }
    std::string Game(const std::string& name) const { return game.Path().string() + "/" + name; }
    std::string Mod(const std::string& name) const { return mod.Path().string() + "/" + name; }

    TempFolder game;
    TempFolder mod;
    TempFolder own;
};

TEST(SavedTogether, EachFileIsMendedFromTheOneListing) {
    Folders folders;
    // options.xml moved aside, modsset.txt's new text cut short, vk_options.xml written where it
    // stands and cut short with its copy beside it, vk_unlockedheroes.xml likewise with its copy
    // in the player's own folder: each by another dead launch.
    const std::string heroes = folders.Game("vk_unlockedheroes.xml");
    const std::string options = folders.Game("options.xml");
    const std::string modOptions = folders.Mod("vk_options.xml");
    const std::string modsSettings = folders.Game("modsset.txt");
    WriteBytes(options + ".old~36", "the player's options");
    WriteBytes(modsSettings, "mods");
    WriteBytes(modsSettings + ".tmp~37", "mo");
    WriteBytes(modOptions, "part new, part old");
    WriteBytes(modOptions + ".copy~38", "the player's choices");
    WriteBytes(heroes, "part new");
    const auto heroesCopy = SideFileInPlayersOwnFolder(CString(heroes), CSideFile::Copy);
    ASSERT_TRUE(heroesCopy.has_value());
    const std::string& copyPath = heroesCopy->Bytes();
    WriteBytes(folders.own.Path() / "Velkan Launcher" /
                   copyPath.substr(copyPath.find_last_of('\\') + 1),
               "the heroes");

    const std::vector<CString> targets = {CString(heroes), CString(options), CString(modOptions),
                                          CString(modsSettings)};
    std::vector<CString> texts;
    {
        const CFilesSavedTogether mending(targets);
        for (const CString& target : targets) {
            texts.push_back(AfxMendReplacedFile(target));
        }
    }

    EXPECT_EQ(texts, targets);
    EXPECT_EQ(FilesIn(folders.game.Path()), (Files{{"modsset.txt", "mods"},
                                                   {"options.xml", "the player's options"},
                                                   {"vk_unlockedheroes.xml", "the heroes"}}));
    EXPECT_EQ(FilesIn(folders.mod.Path()), (Files{{"vk_options.xml", "the player's choices"}}));
    EXPECT_EQ(FilesIn(folders.own.Path() / "Velkan Launcher"), Files{});
}

TEST(SavedTogether, ALaterSavingOfAFileAndAFileNotListedLookForThemselves) {
    Folders folders;
    const std::string listed = folders.Game("options.xml");
    const std::string unlisted = folders.Game("modsset.txt");
    WriteBytes(listed, "the player's options");
    WriteBytes(unlisted, "part new");

    const CFilesSavedTogether saving({CString(listed)});
    // Left after the listing, as by a launcher that died since.
    WriteBytes(unlisted + ".copy~37", "mods");
    EXPECT_EQ(AfxMendReplacedFile(CString(listed)), CString(listed));
    WriteBytes(listed + ".old~36", "an older text");
    fs::remove(listed);

    EXPECT_EQ(AfxMendReplacedFile(CString(listed)), CString(listed));
    EXPECT_EQ(AfxMendReplacedFile(CString(unlisted)), CString(unlisted));

    EXPECT_EQ(FilesIn(folders.game.Path()),
              (Files{{"modsset.txt", "mods"}, {"options.xml", "an older text"}}));
}

} // namespace
