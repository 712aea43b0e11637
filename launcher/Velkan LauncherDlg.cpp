#include "launcher/Velkan LauncherDlg.h"

#include "framework/ComError.h"
#include "framework/FileSystem.h"
#include "framework/Registry.h"
#include "framework/WinApp.h"
#include "framework/saving/Saving.h"
#include "launcher/AboutDlg.h"
#include "resource.h"
#include "settings/BooleanText.h"
#include "settings/Choices.h"

#include <algorithm>
#include <iterator>

CLauncherDlg::CLauncherDlg(CWnd* pParent)
    : CDialog(IDD_LAUNCHER_DIALOG, pParent), m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)) {}

BEGIN_MESSAGE_MAP(CLauncherDlg, CDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(IDC_QUICK_SERVER, OnQuickServer)
ON_BN_CLICKED(IDC_QUICK_JOIN, OnQuickJoin)
ON_BN_CLICKED(IDC_START, OnStart)
ON_EN_SETFOCUS(IDC_JOIN_ADDRESS, OnSetFocusJoinAddress)
END_MESSAGE_MAP()

void CLauncherDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (const CChoice& choice : kChoices) {
        DDX_Check(pDX, choice.control, this->*choice.state);
    }
    DDX_Text(pDX, IDC_JOIN_ADDRESS, m_strJoinAddress);
}

INT_PTR CLauncherDlg::DoModal() {
    // COM and the document object are made ready before the window exists: under Wine, loading
    // the XML component once the first window is up takes several times as long.
    AfxCoInitialize();
    m_hrCreateDocument = m_pXMLDoc.CreateInstance();
    return CDialog::DoModal();
}

BOOL CLauncherDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    if (m_hrCreateDocument < 0) {
        // Without the document object nothing can be read: say why and close once
        // start-up has run to its end.
        AfxMessageBox(CComError(m_hrCreateDocument).ErrorMessage(), MB_OK);
        EndDialog(IDOK);
    }

    ReadGamePaths();
    MendWrittenFiles();
    m_bGameOptionsLoaded = LoadOptionsDocument(m_strGameOptionsReadFrom);
    const BOOL bModOptionsLoaded = LoadOptionsDocument(m_strModOptionsReadFrom);
    m_bModOptionsUnread = !bModOptionsLoaded && m_strModOptionsReadFrom != ModOptionsFile();

    // The first launch turns FirstRun into "FALSE", so the check boxes show from the second start
    // on.
    const int nShow = IsTrue(m_strFirstRun) ? SW_HIDE : SW_SHOWNORMAL;
    for (const CChoice& choice : kChoices) {
        if (CWnd* pCheckBox = GetDlgItem(choice.control)) {
            pCheckBox->ShowWindow(nShow);
        }
    }

    m_bQuickJoin = FALSE;
    m_bQuickServer = FALSE;
    m_strJoinAddress = "Enter IP Address to Join";
    for (const CChoice& choice : kChoices) {
        this->*choice.state = IsTrue(this->*choice.saved) ? TRUE : FALSE;
    }
    UpdateData(FALSE);

    return TRUE;
}

void CLauncherDlg::ReadGamePaths() {
    // At most 255 bytes are stored, so the last byte always ends the text.
    char buffer[256] = {};
    BOOL bTooLong = FALSE;
    CRegKey key;
    if (key.OpenLocalMachine(
            "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\GhostRecon.exe") ==
        ERROR_SUCCESS) {
        DWORD size = 255;
        const LONG result = key.QueryValue("Path", reinterpret_cast<BYTE*>(buffer), &size);
        if (result != ERROR_SUCCESS) {
            // A value too long for the buffer leaves it undefined: treat it as no usable path.
            std::fill(std::begin(buffer), std::end(buffer), '\0');
            bTooLong = result == ERROR_MORE_DATA;
        }
    }

    // The backslash is added on purpose even to a path that ends with one: the system reads the
    // doubled backslash as one.
    m_strGamePath = CString(buffer) + "\\";
    // A copied installation has no registered path: a launcher put into its folder finds the
    // game beside itself. A registered path, even one too long to use, is never second-guessed.
    if (buffer[0] == '\0' && !bTooLong) {
        const CString strOwnFolder = AfxGetModuleFolder();
        CFileFind finder;
        if (!strOwnFolder.IsEmpty() && finder.FindFile(GameProgramIn(strOwnFolder))) {
            m_strGamePath = strOwnFolder;
        }
    }
    m_strModsPath = m_strGamePath + "Mods\\";
    m_strModPath = m_strModsPath + "Velkan\\";
}

void CLauncherDlg::MendWrittenFiles() {
    // A launch cut short in the middle of replacing a file may have left it moved aside, or
    // side files beside it: every file a launch writes is whole again before start-up reads
    // one, so that the player's settings are read and carried on.
    const CFilesSavedTogether mending(WrittenFilePaths());
    for (const CWrittenFile& written : kWrittenFiles) {
        const CString path = (this->*written.path)();
        const CString text = AfxMendReplacedFile(path);
        if (written.readFrom != nullptr) {
            this->*written.readFrom = text;
        }
    }
}

std::vector<CString> CLauncherDlg::WrittenFilePaths() const {
    std::vector<CString> paths;
    for (const CWrittenFile& written : kWrittenFiles) {
        paths.push_back((this->*written.path)());
    }
    return paths;
}

void CLauncherDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CLauncherDlg::OnPaint() {
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }

    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

    const int cxIcon = AfxGetSystemMetrics(SM_CXICON);
    const int cyIcon = AfxGetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CLauncherDlg::OnQueryDragIcon() {
    return m_hIcon;
}

void CLauncherDlg::OnSetFocusJoinAddress() {
    m_strJoinAddress.Empty();
    // On purpose this also puts the check boxes back to their start-up states, which nothing
    // saves before a launch: a launch writes what they show at that moment.
    UpdateData(FALSE);
}
