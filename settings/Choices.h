#pragma once

#include "launcher/Velkan LauncherDlg.h"
#include "resource.h"

// One of the player's three choices: a check box of the launcher window, its state, and the
// settings that carry it into the game and on to the next start of the launcher. The options
// layout names the element of each setting.
struct CChoice {
    int control;
    BOOL CLauncherDlg::*state;
    // The mod's setting as start-up read it: it sets the check box, and nothing else.
    CString CSettingsTable::*saved;
    // Set from the check box at every launch; the mod's setting is written from it, and so is
    // the game's where the game has one.
    CString CSettingsTable::*chosen;
    // A game setting of the opposite sense, set with it; null when there is none.
    CString CSettingsTable::*opposite;
};

namespace choices {

using T = CSettingsTable;

// Intro movie, frame-rate display and window mode, in the order in which the data exchange has
// always bound their check boxes. A launch puts each state into one member and writes both
// files from it: the game's own setting where the game has one, so that the two files cannot
// disagree. That is why DoIntro is read into m_strDoIntro, which only sets the check box at
// start-up, and written from m_strShowIntro. The game has no window mode, only FullScreen of
// the opposite sense, so the mod's WindowMode is read and written through one member.
inline constexpr CChoice kChoices[] = {
    {IDC_DISPLAY_INTRO, &CLauncherDlg::m_bDisplayIntro, &T::m_strDoIntro, &T::m_strShowIntro,
     nullptr},
    {IDC_SHOW_FRAME_RATE, &CLauncherDlg::m_bShowFrameRate, &T::m_strShowFPSRate,
     &T::m_strShowFrameRate, nullptr},
    {IDC_WINDOW_MODE, &CLauncherDlg::m_bWindowMode, &T::m_strWindowMode, &T::m_strWindowMode,
     &T::m_strFullScreen},
};

} // namespace choices

using choices::kChoices;

// The member that a setting of the mod's file is written from: a choice's chosen member for
// the setting it was read into, the setting itself for any other (FirstRun).
inline CString CSettingsTable::*WrittenFrom(CString CSettingsTable::*setting) {
    for (const CChoice& choice : kChoices) {
        if (choice.saved == setting) {
            return choice.chosen;
        }
    }
    return setting;
}
