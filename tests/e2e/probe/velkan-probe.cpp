// Prints what a player sees on the desktop, one line per item, for the end-to-end tests:
//   velkan-probe windows                      every top-level window
//   velkan-probe dialog TITLE                 each window so titled, its controls and focus
//   velkan-probe msgbox TITLE                 each visible message box so titled
//   velkan-probe maprect TITLE L T R B...     dialog-unit rectangles of each such window
//                                               in its client pixels, one line each
//   velkan-probe syscommand TITLE ID          posts the system command ID (decimal) to each
//                                               visible window so titled, as its menu would
//   velkan-probe answers TITLE                whether each window so titled handles a message
//                                               sent to it now, within ten seconds
//   velkan-probe template EXE ID              the dialog template ID (decimal) of the
//                                               executable EXE, its window and its controls
// The dialog manager sizes a control by mapping its width and height, not its right and bottom
// edges; to get a control's pixel size, pass the width and height as R and B.
// Exits with 0 when a window or template was found (for answers: each window answered), 1 when
// none was (or one did not answer), 2 on a wrong command line.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "DialogUnits.h"
#include "ExecutableTemplates.h"
#include "Report.h"
#include "Text.h"
#include "WindowTree.h"

namespace {

constexpr int kFound = 0;
constexpr int kNotFound = 1;
constexpr int kUsage = 2;

void PrintLine(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
}

int ListWindows() {
    for (HWND window : TopLevelWindows()) {
        PrintLine(DescribeWindow(window));
    }
    return kFound;
}

int ReportDialogs(const std::wstring& title) {
    const auto windows = WindowsTitled(title);
    for (HWND window : windows) {
        PrintLine(DescribeWindow(window));
        for (HWND control : ChildWindows(window)) {
            PrintLine(DescribeControl(control, window));
        }
        PrintLine(DescribeFocus(window));
    }
    return windows.empty() ? kNotFound : kFound;
}

int ReportMessageBoxes(const std::wstring& title) {
    int result = kNotFound;
    for (HWND window : WindowsTitled(title)) {
        if (IsWindowVisible(window) && IsMessageBox(window)) {
            PrintLine(DescribeMessageBox(window));
            result = kFound;
        }
    }
    return result;
}

int ReportMappedRects(const std::wstring& title, wchar_t** units, int count) {
    int result = kNotFound;
    for (HWND window : WindowsTitled(title)) {
        for (int first = 0; first + 4 <= count; first += 4) {
            const RECT dialogUnits = {std::wcstol(units[first], nullptr, 10),
                                      std::wcstol(units[first + 1], nullptr, 10),
                                      std::wcstol(units[first + 2], nullptr, 10),
                                      std::wcstol(units[first + 3], nullptr, 10)};
            RECT pixels = dialogUnits;
            if (MapDialogUnits(window, pixels)) {
                PrintLine("maprect dlu=" + Coordinates(dialogUnits) +
                          " rect=" + Coordinates(pixels));
                result = kFound;
            }
        }
    }
    return result;
}

// Posted, not sent: the about box runs its own modal loop inside the handler, and a sent
// message would only return once the box had been closed.
int PostSystemCommand(const std::wstring& title, const wchar_t* command) {
    int result = kNotFound;
    for (HWND window : WindowsTitled(title)) {
        if (IsWindowVisible(window) &&
            PostMessageW(window, WM_SYSCOMMAND, std::wcstoul(command, nullptr, 10), 0)) {
            result = kFound;
        }
    }
    return result;
}

// A window answers a sent message only once its thread takes messages again: whatever that thread
// was doing for earlier input, such as the rest of a button's handler after a message box, has
// ended by then.
int AwaitAnswers(const std::wstring& title) {
    const auto windows = WindowsTitled(title);
    for (HWND window : windows) {
        DWORD_PTR ignored = 0;
        if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored)) {
            return kNotFound;
        }
    }
    return windows.empty() ? kNotFound : kFound;
}

int ReportTemplate(const wchar_t* executable, const wchar_t* id) {
    const UINT number = std::wcstoul(id, nullptr, 10);
    const UniqueModule module = LoadResources(executable);
    DialogTemplate found;
    if (!module ||
        !ReadDialogTemplate(DialogTemplateBytes(module.get(), MAKEINTRESOURCEW(number)), found)) {
        return kNotFound;
    }
    PrintLine(DescribeTemplate(number, found.window));
    for (const TemplateWindow& control : found.controls) {
        PrintLine(DescribeTemplateItem(control));
    }
    return kFound;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    // Shell scripts read the report: plain line feeds, no text-mode translation.
    _setmode(_fileno(stdout), _O_BINARY);
    const std::wstring command = argc > 1 ? argv[1] : L"";
    int result = kUsage;
    if (command == L"windows" && argc == 2) {
        result = ListWindows();
    } else if (command == L"dialog" && argc == 3) {
        result = ReportDialogs(argv[2]);
    } else if (command == L"msgbox" && argc == 3) {
        result = ReportMessageBoxes(argv[2]);
    } else if (command == L"maprect" && argc >= 7 && (argc - 3) % 4 == 0) {
        result = ReportMappedRects(argv[2], argv + 3, argc - 3);
    } else if (command == L"syscommand" && argc == 4) {
        result = PostSystemCommand(argv[2], argv[3]);
    } else if (command == L"answers" && argc == 3) {
        result = AwaitAnswers(argv[2]);
    } else if (command == L"template" && argc == 4) {
        result = ReportTemplate(argv[2], argv[3]);
    } else {
        std::fputs("usage: velkan-probe windows | dialog TITLE | msgbox TITLE | "
                   "maprect TITLE LEFT TOP RIGHT BOTTOM... | syscommand TITLE ID | "
                   "answers TITLE | template EXE ID\n",
                   stderr);
    }
    std::fflush(stdout);
    return result;
}
