/*
 * Runs one modal dialog from the program's template, set up the way the launcher sets up its own.
 * Before the dialog shows, the game folder is read from the registry and both options files are
 * read whole and loaded into one XML document. The mod options fill g_game's first-run flag and
 * its three choices. The file-scope globals carry state into the dialog procedure, which gets no
 * context: RunFloorDialog sets the caption and the press callback before the dialog exists, and
 * the procedure reads them when the dialog initialises and when Start is pressed. Pressing Start
 * or Enter hands g_game to the callback, then ends the dialog.
 */
#include "FloorDialog.h"

#include "resource.h"

#include <msxml.h>

namespace {

CFloorGame g_game;
const char* g_caption = "";
CFloorPress g_press = nullptr;

std::string RegisteredGameFolder() {
    char path[256] = {};
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                        "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\GhostRecon.exe",
                        0, KEY_READ, &key) == ERROR_SUCCESS) {
        // The buffer is zeroed and this size leaves its last byte untouched, so the value read
        // stays terminated even at 255 characters.
        DWORD size = sizeof path - 1;
        ::RegQueryValueExA(key, "Path", nullptr, nullptr, reinterpret_cast<BYTE*>(path), &size);
        ::RegCloseKey(key);
    }
    // When the key cannot be opened the path stays empty and the folder is just a backslash.
    return std::string(path) + "\\";
}

std::string ReadBytes(const std::string& path) {
    const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // A file that cannot be opened reads as empty.
        return {};
    }
    // The string is sized from the file's length, then cut to what ReadFile reported, so a short
    // read leaves no trailing zeros.
    std::string bytes(::GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    ::CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

// Loads a document from its bytes in the system's code page, as a reader that keeps the file's
// bytes must.
void Load(IXMLDOMDocument* document, const std::string& bytes) {
    const int length = static_cast<int>(bytes.size());
    // This first call only measures how many UTF-16 units the bytes become; the second call fills
    // a string of exactly that length.
    const int wide = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
    BSTR text = ::SysAllocStringLen(nullptr, static_cast<UINT>(wide));
    ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, text, wide);
    VARIANT_BOOL loaded = VARIANT_FALSE;
    document->loadXML(text, &loaded);
    ::SysFreeString(text);
}

// Whether the element of the loaded document at that path holds "TRUE".
bool IsTrue(IXMLDOMDocument* document, const wchar_t* path) {
    BSTR query = ::SysAllocString(path);
    IXMLDOMNode* node = nullptr;
    BSTR text = nullptr;
    // Each step runs only if the one before it succeeded, so text stays null when no node matches.
    // The comparison is exact, so "true" or " TRUE" reads as false.
    const bool isTrue = SUCCEEDED(document->selectSingleNode(query, &node)) && node != nullptr &&
                        SUCCEEDED(node->get_text(&text)) && text != nullptr &&
                        ::lstrcmpW(text, L"TRUE") == 0;
    ::SysFreeString(text);
    if (node != nullptr) {
        node->Release();
    }
    ::SysFreeString(query);
    return isTrue;
}

void LoadOptionsFiles() {
    ::CoInitialize(nullptr);
    IXMLDOMDocument* document = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IXMLDOMDocument, reinterpret_cast<void**>(&document)))) {
        return;
    }
    document->put_async(VARIANT_FALSE);
    // The bytes are kept as read, so the press callback gets both files unchanged inside g_game.
    g_game.gameOptions = ReadBytes(g_game.folder + "options.xml");
    Load(document, g_game.gameOptions);
    g_game.modOptions = ReadBytes(g_game.folder + "Mods\\Velkan\\vk_options.xml");
    // This second load replaces the first document, so the queries below read only the mod's
    // options.
    Load(document, g_game.modOptions);
    g_game.firstRun = IsTrue(document, L"/VKOptionsFile/FirstRun");
    g_game.choices[0] = IsTrue(document, L"/VKOptionsFile/DoIntro");
    g_game.choices[1] = IsTrue(document, L"/VKOptionsFile/WindowMode");
    g_game.choices[2] = IsTrue(document, L"/VKOptionsFile/ShowFPSRate");
    document->Release();
}

// In the middle of the work area of the window's monitor, where the launcher puts its own.
void CentreOnScreen(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoA(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcWork;
    RECT frame{};
    ::GetWindowRect(window, &frame);
    // For a work area from 0 to 1920 and a window 400 pixels wide, x is (0 + 1920 - 400) / 2 =
    // 760.
    const int x = (area.left + area.right - (frame.right - frame.left)) / 2;
    const int y = (area.top + area.bottom - (frame.bottom - frame.top)) / 2;
    ::SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowAsTheLauncher(HWND window) {
    CentreOnScreen(window);
    ::SetWindowTextA(window, g_caption);
    const HICON icon = ::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME));
    ::SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    ::SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    char about[64] = {};
    ::LoadStringA(::GetModuleHandleA(nullptr), IDS_ABOUTBOX, about, sizeof about);
    const HMENU menu = ::GetSystemMenu(window, FALSE);
    ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuA(menu, MF_STRING, IDM_ABOUTBOX, about);
    const int choices[3] = {IDC_DISPLAY_INTRO, IDC_WINDOW_MODE, IDC_SHOW_FRAME_RATE};
    // Index i of g_game.choices sets the control at index i of choices, in the order
    // LoadOptionsFiles fills them. On the first run the three boxes are still checked or cleared,
    // but hidden.
    for (int choice = 0; choice < 3; ++choice) {
        ::CheckDlgButton(window, choices[choice], g_game.choices[choice] ? BST_CHECKED : 0);
        ::ShowWindow(::GetDlgItem(window, choices[choice]),
                     g_game.firstRun ? SW_HIDE : SW_SHOWNORMAL);
    }
    ::SetDlgItemTextA(window, IDC_JOIN_ADDRESS, "Enter IP Address to Join");
}

INT_PTR CALLBACK FloorDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        ShowAsTheLauncher(window);
        // Returning TRUE lets the system give the focus to the first control.
        return TRUE;
    }
    if (message != WM_COMMAND) {
        // Returning FALSE leaves every other message to the default dialog processing.
        return FALSE;
    }
    const WORD command = LOWORD(wParam);
    // The callback runs before EndDialog, while g_game still holds what was loaded at start-up.
    if (command == IDC_START || command == IDOK) {
        if (g_press != nullptr) {
            g_press(g_game);
        }
        ::EndDialog(window, IDOK);
    } else if (command == IDCANCEL) {
        ::EndDialog(window, IDCANCEL);
    }
    // Any other command is reported as handled and does nothing.
    return TRUE;
}

} // namespace

int RunFloorDialog(HINSTANCE instance, const char* caption, CFloorPress press) {
    g_caption = caption;
    g_press = press;
    // The folder must be set before LoadOptionsFiles builds its paths from it.
    g_game.folder = RegisteredGameFolder();
    LoadOptionsFiles();
    ::DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_LAUNCHER_DIALOG), nullptr, FloorDialogProc, 0);
    // The dialog's result is not passed on; the return is always 0.
    return 0;
}
