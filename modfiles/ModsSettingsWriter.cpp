/*
 * Lists the active mods, first each expansion found and then the mod, and writes that list over
 * the game's "modsset.txt" in one replacement.
 */
#include "modfiles/ModFiles.h"

#include "framework/TextFile.h"
#include "framework/saving/Saving.h"
#include "launcher/Velkan LauncherDlg.h"

std::string ModsSettingsText(BOOL bHasMP1, BOOL bHasMP2) {
    CTextFile file;
    file.Line(0, "// MODS SETTINGS - LIST OF MODS ACTIVE ON THIS SYSTEM");
    if (bHasMP1) {
        file.Line(0, "\"\\mods\\mp1\"");
    }
    if (bHasMP2) {
        file.Line(0, "\"\\mods\\mp2\"");
    }
    // Written with no condition, after the expansions.
    file.Line(0, "\"\\mods\\velkan\"");
    return file.Bytes();
}

void CLauncherDlg::WriteModsSettings() {
    AfxReplaceFile(ModsSettingsFile(), ModsSettingsText(m_bHasMP1, m_bHasMP2));
}
