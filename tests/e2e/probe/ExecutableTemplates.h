#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// The dialog templates of an executable, read from its resources loaded as data, with the names
// that the system gives their windows' classes.

// What a dialog template says of the dialog window or of one of its controls. Places and sizes
// are in dialog units; the dialog's id is 0 and its class the system's dialog class unless the
// template names another.
struct TemplateWindow {
    int id = 0;
    std::wstring className;
    std::wstring text; // empty where the template names a resource by number: a picture's image
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

struct DialogTemplate {
    TemplateWindow window;                // its text is the caption
    std::vector<TemplateWindow> controls; // in template order
};

struct ModuleFreer {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using UniqueModule = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleFreer>;

// An executable's resources, loaded as data: nothing of it runs. Null when it cannot be loaded.
UniqueModule LoadResources(const std::wstring& executable);

// The bytes of the dialog template NAME among a module's resources; empty when it has none.
std::vector<BYTE> DialogTemplateBytes(HMODULE module, LPCWSTR name);

// Reads an extended dialog template (DLGTEMPLATEEX), the form that the launcher's resource
// script gives its dialogs. False for any other form and for bytes cut short.
bool ReadDialogTemplate(const std::vector<BYTE>& bytes, DialogTemplate& result);
