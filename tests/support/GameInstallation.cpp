#include "tests/support/GameInstallation.h"

#include "framework/headless/Headless.h"
#include "launcher/Velkan LauncherDlg.h"
#include "resource.h"
#include "tests/support/User.h"

void LayOutGame(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "Mods" / "Velkan");
    std::filesystem::create_directories(folder / "Mods" / "MP1");
    std::filesystem::create_directories(folder / "Mods" / "MP2");
    WriteBytes(folder / "ghostrecon.exe", "");
}

GameInstallation::GameInstallation() {
    headless::Reset();
    LayOutGame(GameFolder());
    Register();
}

void GameInstallation::Register() const {
    headless::SetRegistryString(
        "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\GhostRecon.exe", "Path",
        RegisteredPath());
}

void GameInstallation::WriteGameOptions(const std::string& bytes) const {
    WriteBytes(GameFolder() / "options.xml", bytes);
}

void GameInstallation::WriteModOptions(const std::string& bytes) const {
    WriteBytes(ModFolder() / "vk_options.xml", bytes);
}

void LaunchWithStart(CLauncherDlg& dlg, const std::function<void(CLauncherDlg&)>& change) {
    user::RunModal(dlg, [&](CDialog& d) {
        if (change) {
            change(dlg);
        }
        user::Click(d, IDC_START);
    });
}

std::vector<std::string> TemporaryFiles(const GameInstallation& game) {
    std::vector<std::string> names;
    for (const auto& folder : {game.GameFolder(), game.ModFolder()}) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".tmp") != std::string::npos) {
                names.push_back(name);
            }
        }
    }
    return names;
}
