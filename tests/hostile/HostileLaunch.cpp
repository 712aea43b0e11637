#include "tests/hostile/HostileLaunch.h"

#include "framework/headless/Headless.h"
#include "launcher/Velkan LauncherDlg.h"
#include "tests/support/Texts.h"

const char* const kFailedLoad = "Document FAILED to load!";
// gameFolder is joined straight onto "ghostrecon.exe", so it must end with its separator:
// "C:\Games\GR\" gives "C:\Games\GR\ghostrecon.exe".
std::string GameNotFound(const std::string& gameFolder) {
    return "Ghost Recon was not found. Velkan looked for the game here:\n" + gameFolder +
           "ghostrecon.exe\n\nPlease install Ghost Recon, or put this launcher into the game "
           "folder and start it there.";
}
const std::string kModOptionsAllOff = ModOptionsLine("FALSE", "FALSE", "FALSE", "FALSE");

// Passing nullptr means no hook runs before Start is pressed.
void LaunchAndStart() {
    CLauncherDlg dlg;
    LaunchWithStart(dlg, nullptr);
}

std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : headless::TheMachine().messageBoxes) {
        texts.push_back(box.text);
    }
    return texts;
}

// Needs exactly two starts, the second naming ghostrecon.exe; a third start, or the game as the
// only start, counts as not started.
bool GameStarted() {
    const auto& starts = headless::TheMachine().processStarts;
    return starts.size() == 2 && starts[1].commandLine.find("ghostrecon.exe") != std::string::npos;
}

namespace {

// The size check comes before the end comparison so that bytes.size() - last.size() cannot wrap
// around for bytes shorter than last.
bool StartsAndEndsWith(const std::string& bytes, const std::string& first,
                       const std::string& last) {
    return bytes.compare(0, first.size(), first) == 0 && bytes.size() >= last.size() &&
           bytes.compare(bytes.size() - last.size(), last.size(), last) == 0;
}

} // namespace

bool IsWholeGameOptions(const std::string& bytes) {
    return StartsAndEndsWith(bytes, "<OptionsFile>\r\n\t<MouseRadiansPerPixel>",
                             "</PlayerName>\r\n</OptionsFile>\r\n");
}

bool IsWholeModOptions(const std::string& bytes) {
    return StartsAndEndsWith(bytes, "<VKOptionsFile>\r\n\t<FirstRun>",
                             "</ShowFPSRate>\r\n</VKOptionsFile>\r\n");
}

void InstallGame(const std::filesystem::path& folder, const std::string& gameOptions,
                 const std::string& modOptions) {
    LayOutGame(folder);
    WriteBytes(folder / "options.xml", gameOptions);
    WriteBytes(folder / "Mods" / "Velkan" / "vk_options.xml", modOptions);
}

// A failed stat leaves the struct zeroed, so for a missing path st_mode & 0777 reads 0.
struct stat Status(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        status = {};
    }
    return status;
}

// The walk is recursive, so a nested file is keyed by its relative path with its subfolders, as in
// "sub/file.txt".
Files FilesIn(const std::filesystem::path& folder) {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        files[name] = entry.is_directory() ? "<folder>" : ReadBytes(entry.path());
    }
    return files;
}

namespace {

std::string Entry(const std::filesystem::path& path) {
    if (std::filesystem::is_directory(path)) {
        return "<folder>";
    }
    return std::filesystem::exists(path) ? ReadBytes(path) : "<none>";
}

} // namespace

// Each path is relative to the game folder, but only its file name becomes the key, so the mod's
// file shows as vk_options.xml.
Files FilesOf(const GameInstallation& game) {
    Files files;
    for (const char* written : kWrittenFiles) {
        const std::filesystem::path path(written);
        files[path.filename().string()] = Entry(game.GameFolder() / path);
    }
    return files;
}

void PrepareFiles(const GameInstallation& game) {
    game.WriteGameOptions(kGameOptions);
    game.WriteModOptions(kModOptionsAllOff);
    WriteBytes(game.GameFolder() / "vk_unlockedheroes.xml", "<UnlockedHeroes/>\r\n");
    WriteBytes(game.GameFolder() / "modsset.txt", "// an earlier list\r\n");
}

Files FilesAfterAPlainLaunch() {
    // kGameOptions with the switches of kModOptionsAllOff, in the file's 104 lines.
    return {{"vk_unlockedheroes.xml", Fixture("vk_unlockedheroes.xml")},
            {"options.xml", Fixture("options-plain-launch.xml")},
            {"vk_options.xml", WrittenModOptions("FALSE", "FALSE", "FALSE", "FALSE")},
            {"modsset.txt", Fixture("modsset.txt")}};
}

// Only options.xml differs from a plain launch.
Files FilesAfterASecondLaunch() {
    Files files = FilesAfterAPlainLaunch();
    files["options.xml"] = Fixture("options-second-launch.xml");
    return files;
}
