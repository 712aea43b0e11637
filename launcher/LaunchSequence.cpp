#include "launcher/Velkan LauncherDlg.h"

#include "framework/FileSystem.h"
#include "framework/Process.h"
#include "framework/saving/Saving.h"

namespace {

// The program part of a command line in quotes, so that a folder with blanks names one
// program and no program on a prefix of the path can start instead.
CString Quoted(const CString& program) {
    return CString("\"") + program + "\"";
}

} // namespace

// The game options writer takes the controls' states first; the mod options writer writes what
// it has just set, so the order matters.
const CLauncherDlg::CWrittenFile CLauncherDlg::kWrittenFiles[4] = {
    {&CLauncherDlg::UnlockedHeroesFile, &CLauncherDlg::WriteUnlockedHeroes, nullptr},
    {&CLauncherDlg::GameOptionsFile, &CLauncherDlg::WriteGameOptions,
     &CLauncherDlg::m_strGameOptionsReadFrom},
    {&CLauncherDlg::ModOptionsFile, &CLauncherDlg::WriteModOptions,
     &CLauncherDlg::m_strModOptionsReadFrom},
    {&CLauncherDlg::ModsSettingsFile, &CLauncherDlg::WriteModsSettings, nullptr},
};

void CLauncherDlg::OnStart() {
    m_bQuickJoin = FALSE;
    m_bQuickServer = FALSE;
    OnOK();
}

void CLauncherDlg::OnQuickJoin() {
    m_bQuickJoin = TRUE;
    m_bQuickServer = FALSE;
    OnOK();
}

void CLauncherDlg::OnQuickServer() {
    m_bQuickServer = TRUE;
    m_bQuickJoin = FALSE;
    OnOK();
}

void CLauncherDlg::DetectExpansions() {
    CFileFind finder;
    m_bHasMP1 = finder.FindFile(m_strModsPath + "MP1") ? TRUE : FALSE;
    m_bHasMP2 = finder.FindFile(m_strModsPath + "MP2") ? TRUE : FALSE;
}

void CLauncherDlg::ShowStop(const CString& text) {
    MessageBox(text, "Velkan", MB_OK | MB_ICONSTOP);
}

void CLauncherDlg::OnOK() {
    // Without the game nothing else is worth doing: look for it before the expansions and
    // before any file is written.
    const CString game = GameProgramIn(m_strGamePath);
    CFileFind finder;
    if (!finder.FindFile(game)) {
        ShowStop(CString("Ghost Recon was not found. Velkan looked for the game here:\n") + game +
                 "\n\nPlease install Ghost Recon, or put this launcher into the game folder and "
                 "start it there.");
        return;
    }

    DetectExpansions();
    if (!m_bHasMP1 || !m_bHasMP2) {
        ShowStop("Velkan requires both Desert Siege and Island Thunder expansions for Ghost Recon\n"
                 "to be installed prior to playing it.  Please install and try again.");
        return;
    }

    const CFilesSavedTogether launch(WrittenFilePaths());
    for (const CWrittenFile& written : kWrittenFiles) {
        (this->*written.write)();
    }

    // Both programs start in the game folder, whatever folder the launcher was started from.
    // The mod may do without its batch file, so one that is missing or fails stops nothing.
    AfxStartBatchFile(m_strModPath + "mp32wav.bat", SW_HIDE, m_strGamePath);

    DWORD error = 0;
    if (m_bQuickJoin && !m_bQuickServer && m_strJoinAddress.IsEmpty()) {
        // On purpose the files stay written and the launch ends as usual, pause included: they
        // hold the player's choices whatever the mode, and the box says why no game starts.
        MessageBox("Enter an IP Address", "Velkan Launcher", MB_OK);
    } else {
        // A plain start, or the server or the client of a multiplayer game. The address goes as
        // the box holds it, blanks or an untouched placeholder included: the game judges it.
        const CString arguments = m_bQuickServer ? CString(" -server")
                                  : m_bQuickJoin ? CString(" -client ") + m_strJoinAddress
                                                 : CString();
        error = AfxStartProcess(Quoted(game) + arguments, SW_SHOW, m_strGamePath);
    }
    if (error != 0) {
        // The window stays open, so the player can read why and try again.
        ShowStop(CString("Ghost Recon could not be started:\n") + game + "\n\n" +
                 AfxStartErrorText(error, game));
        return;
    }

    AfxSleep(3000);
    CDialog::OnOK();
}
