/*
 * Writes "vk_unlockedheroes.xml" in the game folder: an UnlockedHeroes element holding one Hero
 * element, one level in, for each of the twelve names of the fixed list.
 */
#include "modfiles/ModFiles.h"

#include "framework/TextFile.h"
#include "framework/saving/Saving.h"
#include "launcher/Velkan LauncherDlg.h"

namespace {

// The hero files of the game, spelled as the mod expects them.
constexpr const char* kHeroes[] = {
    "buzz_gordon.atr",   "dieter_munz.atr",    "guram_osadze.atr", "henry_ramirez.atr",
    "scott_ibrahim.atr", "nigel_tunney.atr",   "jack_stone.atr",   "klaus_henkel.atr",
    "lindy_cohen.atr",   "astra_galinksy.atr", "susan_grey.atr",   "will_jacobs.atr",
};

} // namespace

// The text takes no setting or choice as input, so each launch writes the same list.
std::string UnlockedHeroesText() {
    CTextFile file;
    file.Line(0, "<UnlockedHeroes>");
    for (const char* hero : kHeroes) {
        file.Element(1, "Hero", hero);
    }
    file.Line(0, "</UnlockedHeroes>");
    return file.Bytes();
}

void CLauncherDlg::WriteUnlockedHeroes() {
    AfxReplaceFile(UnlockedHeroesFile(), UnlockedHeroesText());
}
