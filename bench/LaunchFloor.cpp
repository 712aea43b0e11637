// The launch floor: the start-up floor whose button, pressed with Enter, launches the game the
// least a safe launcher can: each of the four files rewritten whole or not at all (its bytes
// into a new file beside it, flushed, then moved over it in one step), the mod's batch file
// started through the command interpreter, hidden, and the game started, both in the game
// folder; then three seconds' pause and the end, as the launcher's.
#include "FloorDialog.h"

#include <vector>

namespace {

const char kUnlockedHeroes[] =
    "<UnlockedHeroes>\r\n\t<Hero>1</Hero>\r\n\t<Hero>2</Hero>\r\n\t<Hero>3</Hero>\r\n"
    "\t<Hero>4</Hero>\r\n\t<Hero>5</Hero>\r\n\t<Hero>6</Hero>\r\n\t<Hero>7</Hero>\r\n"
    "\t<Hero>8</Hero>\r\n\t<Hero>9</Hero>\r\n\t<Hero>10</Hero>\r\n\t<Hero>11</Hero>\r\n"
    "\t<Hero>12</Hero>\r\n</UnlockedHeroes>\r\n";
const char kModsSettings[] =
    "// MODS\r\n\"\\mods\\mp1\"\r\n\"\\mods\\mp2\"\r\n\"\\mods\\velkan\"\r\n";

void ReplaceSafely(const std::string& path, const std::string& bytes) {
    const std::string tmp = path + ".tmp";
    const HANDLE file = ::CreateFileA(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD written = 0;
    const bool whole =
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size() && ::FlushFileBuffers(file);
    ::CloseHandle(file);
    if (!whole || !::MoveFileExA(tmp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        ::DeleteFileA(tmp.c_str());
    }
}

void Start(std::string commandLine, WORD show, const std::string& folder) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = show;
    PROCESS_INFORMATION started{};
    std::vector<char> writable(commandLine.begin(), commandLine.end());
    writable.push_back('\0');
    if (::CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr,
                         folder.c_str(), &startup, &started)) {
        ::CloseHandle(started.hThread);
        ::CloseHandle(started.hProcess);
    }
}

void Launch(const CFloorGame& game) {
    ReplaceSafely(game.folder + "vk_unlockedheroes.xml", kUnlockedHeroes);
    ReplaceSafely(game.folder + "options.xml", game.gameOptions);
    ReplaceSafely(game.folder + "Mods\\Velkan\\vk_options.xml", game.modOptions);
    ReplaceSafely(game.folder + "modsset.txt", kModsSettings);
    char system[MAX_PATH] = {};
    ::GetSystemDirectoryA(system, MAX_PATH);
    Start("\"" + std::string(system) + "\\cmd.exe\" /d /s /c \"\"" + game.folder +
              "Mods\\Velkan\\mp32wav.bat\"\"",
          SW_HIDE, game.folder);
    Start("\"" + game.folder + "ghostrecon.exe\"", SW_SHOW, game.folder);
    ::Sleep(3000);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return RunFloorDialog(instance, "Launch Floor", Launch);
}
