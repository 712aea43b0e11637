/*
 * Formats the one-line reports that the probe prints for top-level windows, a dialog's controls,
 * its focus, message boxes and dialog templates. Small helpers sort windows by class name and
 * style bits into buttons, statics, pictures and push buttons; IsMessageBox and DescribeMessageBox
 * rely on the same helpers, so a box is recognised and described by the same rules. Every value is
 * queried when the line is built, so a line shows the window as it is at that moment.
 */
#include "Report.h"

#include "IconMatch.h"
#include "Text.h"
#include "WindowTree.h"

namespace {

std::string Flag(bool on) {
    return on ? "1" : "0";
}

bool IsButton(HWND window) {
    return lstrcmpiW(ClassName(window).c_str(), L"Button") == 0;
}

bool IsStatic(HWND window) {
    return lstrcmpiW(ClassName(window).c_str(), L"Static") == 0;
}

bool IsPicture(HWND window, LONG_PTR type) {
    // The static's type is a field of the style, not one bit, so SS_TYPEMASK masks it before the
    // comparison.
    return IsStatic(window) && (GetWindowLongPtrW(window, GWL_STYLE) & SS_TYPEMASK) == type;
}

bool IsIconPicture(HWND window) {
    // A picture counts as an icon only once an icon has been set in it.
    return IsPicture(window, SS_ICON) && SendMessageW(window, STM_GETICON, 0, 0) != 0;
}

// The text of a picture is the number of its image resource, nothing that a player reads.
std::wstring ShownText(HWND control) {
    return IsPicture(control, SS_BITMAP) || IsPicture(control, SS_ICON) ? std::wstring()
                                                                        : WindowText(control);
}

bool IsPushButton(HWND window) {
    const LONG_PTR type = GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
    // BS_DEFPUSHBUTTON counts too, so a box's default button is a push button here.
    return IsButton(window) && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

bool IsMessageText(HWND window) {
    // A static with no text is not the message.
    return IsStatic(window) && !IsPicture(window, SS_BITMAP) && !IsPicture(window, SS_ICON) &&
           !WindowText(window).empty();
}

std::string CheckState(HWND control) {
    if (!IsButton(control)) {
        return "-";
    }
    // BM_GETCHECK gives 0 unchecked, 1 checked and 2 indeterminate.
    return std::to_string(SendMessageW(control, BM_GETCHECK, 0, 0));
}

// A template's place and size of a window, in dialog units.
std::string TemplatePlace(const TemplateWindow& window) {
    // A control at 7,7 of 50 by 14 gives " x=7 y=7 cx=50 cy=14".
    return " x=" + std::to_string(window.x) + " y=" + std::to_string(window.y) +
           " cx=" + std::to_string(window.cx) + " cy=" + std::to_string(window.cy);
}

// Wine keeps the X window of every top-level window in this property.
std::string X11Window(HWND window) {
    const HANDLE x11 = GetPropW(window, L"__wine_x11_whole_window");
    // Windows without the property add nothing to the line.
    return x11 ? " x11=" + Hex32(static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(x11)))
               : std::string();
}

} // namespace

std::string DescribeWindow(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    RECT rect = {};
    GetWindowRect(window, &rect);
    RECT client = {};
    // A client rectangle starts at 0,0, so right and bottom are its width and height; origin maps
    // its 0,0 to the screen.
    GetClientRect(window, &client);
    POINT origin = {};
    ClientToScreen(window, &origin);
    return "window hwnd=" + Hex32(static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(window))) +
           " pid=" + std::to_string(processId) + " class=" + Quoted(ClassName(window)) +
           " visible=" + Flag(IsWindowVisible(window)) +
           " enabled=" + Flag(IsWindowEnabled(window)) +
           " foreground=" + Flag(GetForegroundWindow() == window) +
           " title=" + Quoted(WindowText(window)) +
           " style=" + Hex32(static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE))) +
           " exstyle=" + Hex32(static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_EXSTYLE))) +
           " rect=" + Coordinates(rect) + " client=" + std::to_string(client.right) + "x" +
           std::to_string(client.bottom) + " origin=" + std::to_string(origin.x) + "," +
           std::to_string(origin.y) + X11Window(window);
}

std::string DescribeControl(HWND control, HWND dialog) {
    return "control id=" + std::to_string(GetDlgCtrlID(control)) +
           " class=" + Utf8(ClassName(control)) + " visible=" + Flag(IsWindowVisible(control)) +
           " enabled=" + Flag(IsWindowEnabled(control)) + " check=" + CheckState(control) +
           " text=" + Quoted(ShownText(control)) +
           " style=" + Hex32(static_cast<unsigned long>(GetWindowLongPtrW(control, GWL_STYLE))) +
           " exstyle=" +
           Hex32(static_cast<unsigned long>(GetWindowLongPtrW(control, GWL_EXSTYLE))) +
           " rect=" + Coordinates(RectIn(control, dialog));
}

// The focus belongs to a thread, so it is read through the dialog's GUI thread; GetFocus would
// answer only for this program's own thread.
std::string DescribeFocus(HWND dialog) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    const DWORD thread = GetWindowThreadProcessId(dialog, nullptr);
    if (!GetGUIThreadInfo(thread, &info) || !info.hwndFocus) {
        return "focus none";
    }
    return "focus id=" + std::to_string(GetDlgCtrlID(info.hwndFocus)) +
           " class=" + Utf8(ClassName(info.hwndFocus)) +
           " text=" + Quoted(WindowText(info.hwndFocus));
}

bool IsMessageBox(HWND window) {
    if (ClassName(window) != L"#32770") {
        return false;
    }
    bool hasMessage = false;
    for (HWND child : ChildWindows(window)) {
        // Any other child, such as a check box or an edit, means it is not a message box; a box
        // with no message text is not one either.
        if (!IsStatic(child) && !IsPushButton(child)) {
            return false;
        }
        hasMessage = hasMessage || IsMessageText(child);
    }
    return hasMessage;
}

std::string DescribeMessageBox(HWND box) {
    std::wstring message;
    std::wstring buttons;
    std::string icon = "none";
    for (HWND child : ChildWindows(box)) {
        // Hidden children are left out; the first visible message text wins, and button texts join
        // with commas in the order ChildWindows gives them, as in OK,Cancel.
        if (!IsWindowVisible(child)) {
            continue;
        }
        if (IsIconPicture(child)) {
            icon = IdentifyIcon(child);
        } else if (IsMessageText(child) && message.empty()) {
            message = WindowText(child);
        } else if (IsPushButton(child)) {
            buttons += (buttons.empty() ? L"" : L",") + WindowText(child);
        }
    }
    return "msgbox caption=" + Quoted(WindowText(box)) + " text=" + Quoted(message) +
           " buttons=" + Quoted(buttons) + " icon=" + icon;
}

std::string DescribeTemplate(UINT id, const TemplateWindow& dialog) {
    // id is the number asked for; the template's own id for the dialog is 0.
    return "template id=" + std::to_string(id) + " class=" + Quoted(dialog.className) +
           " title=" + Quoted(dialog.text) + " style=" + Hex32(dialog.style) +
           " exstyle=" + Hex32(dialog.exStyle) + TemplatePlace(dialog);
}

std::string DescribeTemplateItem(const TemplateWindow& control) {
    // class is unquoted, as in DescribeControl, so the two lines compare field by field.
    return "item id=" + std::to_string(control.id) + " class=" + Utf8(control.className) +
           " text=" + Quoted(control.text) + " style=" + Hex32(control.style) +
           " exstyle=" + Hex32(control.exStyle) + TemplatePlace(control);
}
