#include "settings/OptionsFiles.h"

#include "framework/TextFile.h"
#include "launcher/Velkan LauncherDlg.h"
#include "settings/BooleanText.h"
#include "settings/Choices.h"
#include "settings/OptionsLayout.h"

std::string GameOptionsText(const CSettingsTable& table) {
    CTextFile file;
    for (const COptionsLine& line : kGameOptionsLines) {
        switch (line.kind) {
        case COptionsLine::Open:
            file.Line(line.depth, std::string("<") + line.name + ">");
            break;
        case COptionsLine::Close:
            file.Line(line.depth, std::string("</") + line.name + ">");
            break;
        case COptionsLine::Element:
        case COptionsLine::ReadAs:
        case COptionsLine::AddressSlot:
            file.Element(line.depth, line.name, SettingOf(table, line));
            break;
        case COptionsLine::Markup:
        case COptionsLine::ChatSlot:
            file.Line(line.depth, SettingOf(table, line).Bytes());
            break;
        }
    }
    return file.Bytes();
}

void CLauncherDlg::WriteGameOptions() {
    UpdateData(TRUE);

    for (const CChoice& choice : kChoices) {
        const bool on = this->*choice.state != FALSE;
        this->*choice.chosen = TrueOrFalse(on);
        if (choice.opposite != nullptr) {
            this->*choice.opposite = TrueOrFalse(!on);
        }
    }

    // A game options file that did not load at start-up is left as it is: rewritten from
    // an empty table, it would lose every setting of the game. So is one whose stored markup
    // could not be kept in the code page.
    if (!m_bGameOptionsLoaded || m_bMarkupLost) {
        return;
    }
    ReplaceOptionsFile(GameOptionsFile(), GameOptionsText(*this), m_textCheck);
}
