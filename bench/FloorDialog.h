#pragma once

#include <windows.h>

#include <string>

// What the floor programs share: the start-up work that any launcher of the game must do, done
// the plainest way, and the launcher's own dialog (its template and background picture, under
// a caption of the floor's) shown as the launcher shows it: centred on the screen, with its
// icon, the About item of its system menu, the choices as the mod's options set them, hidden on
// the first run, and the address box's prompt. Their times are the floors that the launcher's
// are measured against.

// The game folder as the registry names it, with a backslash at its end, the bytes of its two
// options files as start-up read them, and what the mod's options say of the window: whether
// this is the first run, which hides the choices, and the three choices.
struct CFloorGame {
    std::string folder;
    std::string gameOptions;
    std::string modOptions;
    bool firstRun = true;
    bool choices[3] = {};
};

// Called when Start is pressed (Enter presses it), before the dialog ends.
using CFloorPress = void (*)(const CFloorGame& game);

// Finds the game folder, creates the XML document object and loads both options files from
// their bytes, then shows the dialog under that caption until it is closed.
int RunFloorDialog(HINSTANCE instance, const char* caption, CFloorPress press);
