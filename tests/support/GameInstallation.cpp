#include "tests/support/GameInstallation.h"

#include "framework/headless/Headless.h"
#include "launcher/Velkan LauncherDlg.h"
#include "resource.h"
#include "tests/support/User.h"

GameInstallation::GameInstallation() {
    headless::Reset();
    std::filesystem::create_directories(ModFolder());
    std::filesystem::create_directories(ModsFolder() / "MP1");
    std::filesystem::create_directories(ModsFolder() / "MP2");
    WriteBytes(GameFolder() / "ghostrecon.exe", "");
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
