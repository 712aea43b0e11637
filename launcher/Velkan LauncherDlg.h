#pragma once

#include "framework/Dialog.h"
#include "framework/XmlDocument.h"
#include "settings/SettingsTable.h"

#include <vector>

// The launcher window and everything the launcher knows for its one run: the game's
// folders, the settings table read from both options files, the check boxes, the
// address to join and the mode of the launch.
class CLauncherDlg : public CDialog, public CSettingsTable {
public:
    explicit CLauncherDlg(CWnd* pParent = nullptr);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void ReadGamePaths();
    // Mends the four files that a launch writes after a launch that was cut short, and notes
    // where each options file's whole text now is.
    void MendWrittenFiles();
    // The four files that a launch writes, where it writes them.
    CString UnlockedHeroesFile() const { return m_strGamePath + "vk_unlockedheroes.xml"; }
    CString GameOptionsFile() const { return m_strGamePath + "options.xml"; }
    CString ModOptionsFile() const { return m_strModPath + "vk_options.xml"; }
    CString ModsSettingsFile() const { return m_strGamePath + "modsset.txt"; }
    // The game's program in a folder that ends with a backslash.
    static CString GameProgramIn(const CString& folder) { return folder + "ghostrecon.exe"; }
    // TRUE when the file loaded and was read whole.
    BOOL LoadOptionsDocument(const CString& path);
    void ReadOptionsNode(const CXmlNode& node);

    void DetectExpansions();
    void WriteUnlockedHeroes();
    void WriteGameOptions();
    void WriteModOptions();
    void WriteModsSettings();

    // A file that a launch writes: where it is, its writer, and the member that notes where
    // start-up read its text from (none for a file that is never read).
    struct CWrittenFile {
        CString (CLauncherDlg::*path)() const;
        void (CLauncherDlg::*write)();
        CString CLauncherDlg::*readFrom;
    };
    // The four, in the order a launch writes them; start-up mends each of them first.
    static const CWrittenFile kWrittenFiles[4];
    // Where the four are, in that order.
    std::vector<CString> WrittenFilePaths() const;

    BOOL m_bQuickJoin = FALSE;
    BOOL m_bQuickServer = FALSE;
    BOOL m_bHasMP2 = FALSE;
    BOOL m_bHasMP1 = FALSE;
    CString m_strModPath;
    CString m_strModsPath;
    CString m_strGamePath;
    CXmlDocument m_pXMLDoc;
    // What the creation of the document object gave, for start-up to report.
    HRESULT m_hrCreateDocument = 0;
    CXmlNode m_pXMLRoot; // declared after the document, so released before it
    // The document object that each options text is loaded into before it is written, one for
    // both, so that the one start-up read with keeps its document.
    CXmlDocument m_textCheck;
    BOOL m_bDisplayIntro = FALSE;
    BOOL m_bShowFrameRate = FALSE;
    BOOL m_bWindowMode = FALSE;
    CString m_strJoinAddress;
    HICON m_hIcon;
    // Where start-up read each options file from: the file itself, or, while a launch cut short
    // has left its text moved aside and it cannot come back yet, the file beside it that holds it.
    CString m_strGameOptionsReadFrom;
    CString m_strModOptionsReadFrom;
    // Whether "options.xml" was read at start-up; a launch rewrites it only then.
    BOOL m_bGameOptionsLoaded = FALSE;
    // Whether the mod's text is kept beside "vk_options.xml" and could not be read: a launch then
    // leaves the file alone, so that its defaults never make the player's text look outdated.
    BOOL m_bModOptionsUnread = FALSE;
    // Whether stored markup was read that lost a character where no reference can stand for
    // it (a name, a comment...): written back it would not be what was read, or not load.
    BOOL m_bMarkupLost = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnQuickServer();
    void OnQuickJoin();
    void OnStart();
    void OnSetFocusJoinAddress();
    // A launch that stops here says why in a stop box of the mod's own.
    void ShowStop(const CString& text);

    DECLARE_MESSAGE_MAP()
};
