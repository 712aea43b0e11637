#pragma once

#include "framework/Dialog.h"

#include <memory>
#include <string>
#include <vector>

namespace headless {

struct MenuItem {
    UINT flags;
    UINT_PTR id;
    std::string text;
};

// What a template of the program's resources says of a window.
struct WindowTemplate {
    int id = 0;
    std::string className; // as the system names it: "Button", "Static", "Edit"
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    CRect rect; // in dialog units, in the parent's client area
};

} // namespace headless

// A window's system menu.
struct HMENU__ {
    std::vector<headless::MenuItem> items;
};

// A simulated window: a dialog made from a template of the program's resources, or one of its
// controls. Its style word is the truth about it, as on the system.
struct HWND__ : headless::WindowTemplate {
    HWND parent = nullptr; // not owned
    int check = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    std::vector<std::unique_ptr<HWND__>> children; // in template order

    // Dialogs only.
    CDialog* dialog = nullptr; // not owned
    HWND focus = nullptr;      // not owned: one of the children
    std::unique_ptr<HMENU__> systemMenu;
    HICON bigIcon = nullptr; // not owned: the program's resources
    HICON smallIcon = nullptr;
    bool iconic = false;
    bool ended = false;
    INT_PTR result = 0;

    bool IsVisible() const { return (style & WS_VISIBLE) != 0; }
    // Whether the user can reach it.
    bool IsUsable() const { return IsVisible() && (style & WS_DISABLED) == 0; }
    bool IsButton() const { return className == "Button"; }
    bool IsEdit() const { return className == "Edit"; }
    // A button with a check state: a check box or a radio button, push-like ones included.
    bool IsCheckable() const;
};

// An icon of the program's resources; one object per icon id.
struct HICON__ {};

// A painting in progress on a window.
struct HDC__ {
    HWND window; // not owned
};

namespace headless::detail {

// The items the system puts into the system menu of a dialog.
std::vector<MenuItem> DefaultSystemMenu();

// Sends a message to a dialog: its handlers first, then the system's default processing.
LRESULT SendToDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The dialogs whose modal run is going on, the first opened first.
std::vector<HWND>& OpenDialogWindows();

} // namespace headless::detail
