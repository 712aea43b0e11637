#pragma once

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

// A game installation in a temporary folder, by default one whose name has a blank in it,
// registered as the game's path in the simulated registry: the game folder with the game's
// program (an empty file: the simulated system starts anything), its Mods folder with both
// expansions, and the mod's folder.
class GameInstallation {
public:
    // The system's simulated state is reset first, so every installation starts on a fresh machine.
    explicit GameInstallation(std::string folderName = "Ghost Recon");

    std::filesystem::path GameFolder() const { return m_root.Path() / m_folderName; }
    std::filesystem::path ModsFolder() const { return GameFolder() / "Mods"; }
    std::filesystem::path ModFolder() const { return ModsFolder() / "Velkan"; }
    // The player's own folder for application data on the simulated machine.
    std::filesystem::path AppDataFolder() const { return m_root.Path() / "Local Settings"; }

    // The registered path as the launcher sees it, without a trailing separator.
    std::string RegisteredPath() const { return GameFolder().string(); }
    // Registers the game folder again, and gives the player their folder for application data,
    // after a test has reset the simulated system.
    void Register() const;

    void WriteGameOptions(const std::string& bytes) const;
    void WriteModOptions(const std::string& bytes) const;

private:
    TempFolder m_root;
    std::string m_folderName;
};

// The game folder's own part: the game's program, its Mods folder with both expansions and
// the mod's folder.
void LayOutGame(const std::filesystem::path& folder);

// Where the game's installer registers its folder, in the value "Path", under
// HKEY_LOCAL_MACHINE. Written here apart from the launcher's own, so that a wrong key in the
// launcher fails the tests.
inline constexpr const char* kAppPathsKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\GhostRecon.exe";

// The four files that a launch writes, in the order it writes them, by their paths under the
// game folder.
inline constexpr const char* kWrittenFiles[] = {"vk_unlockedheroes.xml", "options.xml",
                                                "Mods/Velkan/vk_options.xml", "modsset.txt"};

// A game options file as a player has one: blood on and a player name.
extern const std::string kGameOptions;

// Every entry under the game folder, by its path there ("Mods/Velkan/vk_options.xml").
std::set<std::string> Listing(const GameInstallation& game);
// What the game folder lists after a launch that writes its four files: what it listed before,
// and those four. Anything else is left behind, and a file missing is one lost.
std::set<std::string> ListingAfterALaunch(std::set<std::string> before);

class CLauncherDlg;

// Opens the launcher, lets `change` do what it will with the dialog's table, then presses
// Start, as a player would.
void LaunchWithStart(CLauncherDlg& dlg, const std::function<void(CLauncherDlg&)>& change);
