#include "settings/OptionsFiles.h"

#include "framework/TextFile.h"
#include "launcher/Velkan LauncherDlg.h"
#include "settings/BooleanText.h"
#include "settings/Choices.h"
#include "settings/OptionsLayout.h"

std::string ModOptionsText(const CSettingsTable& table) {
    CTextFile file;
    file.Line(0, "<VKOptionsFile>");
    // FirstRun as it stands, and the choices as the game options writer has just set them.
    for (const COptionsLine& line : kModOptionsSettings) {
        file.Element(line.depth, line.name, table.*WrittenFrom(line.member));
    }
    file.Line(0, "</VKOptionsFile>");
    return file.Bytes();
}

void CLauncherDlg::WriteModOptions() {
    UpdateData(TRUE);

    // The first launch ends the first run: from the next start on the check boxes show.
    if (IsTrue(m_strFirstRun)) {
        m_strFirstRun = TrueOrFalse(false);
    }
    if (m_bModOptionsUnread) {
        return;
    }
    ReplaceOptionsFile(ModOptionsFile(), ModOptionsText(*this), m_textCheck);
}
