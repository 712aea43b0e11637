/*
 * Builds a throwaway game installation and registers it on the simulated machine. It also writes
 * options files into it, drives a launch with Start pressed, and lists the folder's entries. Tests
 * compare that listing before and after a launch.
 */
#include "tests/support/GameInstallation.h"

#include "framework/headless/Headless.h"
#include "launcher/Velkan LauncherDlg.h"
#include "resource.h"
#include "tests/support/User.h"

const std::string kGameOptions = "<OptionsFile><Gameplay><BloodOn>TRUE</BloodOn></Gameplay>"
                                 "<PlayerName>Kestrel</PlayerName></OptionsFile>";

void LayOutGame(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "Mods" / "Velkan");
    std::filesystem::create_directories(folder / "Mods" / "MP1");
    std::filesystem::create_directories(folder / "Mods" / "MP2");
    WriteBytes(folder / "ghostrecon.exe", "");
}

// m_root and m_folderName are set before the body runs, so GameFolder is usable. The reset comes
// first so that the layout and registration land on a fresh machine.
GameInstallation::GameInstallation(std::string folderName) : m_folderName(std::move(folderName)) {
    headless::Reset();
    LayOutGame(GameFolder());
    std::filesystem::create_directories(AppDataFolder());
    Register();
}

void GameInstallation::Register() const {
    headless::SetRegistryString(kAppPathsKey, "Path", RegisteredPath());
    headless::TheMachine().appDataFolder = AppDataFolder().string();
}

void GameInstallation::WriteGameOptions(const std::string& bytes) const {
    WriteBytes(GameFolder() / "options.xml", bytes);
}

void GameInstallation::WriteModOptions(const std::string& bytes) const {
    WriteBytes(ModFolder() / "vk_options.xml", bytes);
}

void LaunchWithStart(CLauncherDlg& dlg, const std::function<void(CLauncherDlg&)>& change) {
    // change runs inside the user script, while DoModal has the dialog open, so it edits the table
    // the dialog has loaded and acts before Start is pressed.
    user::RunModal(dlg, [&](CDialog& d) {
        if (change) {
            change(dlg);
        }
        // If Start cannot be reached, Click does nothing and the script returns.
        user::Click(d, IDC_START);
    });
}

std::set<std::string> Listing(const GameInstallation& game) {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.GameFolder())) {
        // Paths are relative with "/" separators, so "Mods/Velkan/vk_options.xml" matches
        // kWrittenFiles; folders are listed as well as files.
        paths.insert(entry.path().lexically_relative(game.GameFolder()).generic_string());
    }
    return paths;
}

std::set<std::string> ListingAfterALaunch(std::set<std::string> before) {
    // A file that existed before is not added twice, since the listing is a set.
    before.insert(std::begin(kWrittenFiles), std::end(kWrittenFiles));
    return before;
}
