/*
 * Reads dialog templates from an executable loaded as data by handing their bytes to the resfmt
 * reader, then turns its dialog and items into TemplateWindow values with wide texts and the class
 * names the system uses.
 */
#include "ExecutableTemplates.h"

#include "tools/resfmt/DialogTemplate.h"

#include <optional>
#include <string>

namespace {

std::wstring Wide(const std::u16string& text) {
    // Copies each UTF-16 unit into a wchar_t, which is 16 bits on Windows; nothing is converted.
    return std::wstring(text.begin(), text.end());
}

// The system's name of a class that a template names by number, or by its own name.
std::wstring ClassOf(const resfmt::NameOrNumber& name) {
    const std::u16string predefined = resfmt::PredefinedClassName(name);
    if (!predefined.empty()) {
        return Wide(predefined);
    }
    // A negative number marks a field given as text; numbers not among resfmt's predefined classes
    // print as # and decimal.
    if (name.number < 0) {
        return Wide(name.text);
    }
    return L"#" + std::to_wstring(name.number);
}

TemplateWindow FromTemplate(const resfmt::DialogItem& window) {
    TemplateWindow made;
    made.id = window.id;
    made.className = ClassOf(window.windowClass);
    made.text = Wide(window.text.text);
    made.style = window.style;
    made.exStyle = window.exStyle;
    made.x = window.x;
    made.y = window.y;
    made.cx = window.cx;
    made.cy = window.cy;
    return made;
}

} // namespace

UniqueModule LoadResources(const std::wstring& executable) {
    return UniqueModule(LoadLibraryExW(executable.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
}

std::vector<BYTE> DialogTemplateBytes(HMODULE module, LPCWSTR name) {
    HRSRC resource = FindResourceW(module, name, RT_DIALOG);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const auto* bytes = static_cast<const BYTE*>(loaded ? LockResource(loaded) : nullptr);
    if (!bytes) {
        return {};
    }
    return std::vector<BYTE>(bytes, bytes + SizeofResource(module, resource));
}

bool ReadDialogTemplate(const std::vector<BYTE>& bytes, DialogTemplate& result) {
    const std::optional<resfmt::DialogLayout> read =
        resfmt::ReadDialogTemplate(bytes.data(), bytes.size());
    if (!read) {
        return false;
    }
    result.window = FromTemplate(read->dialog);
    // A class field that is neither a number nor text means the system's dialog class.
    if (read->dialog.windowClass.number < 0 && read->dialog.windowClass.text.empty()) {
        result.window.className = L"#32770"; // the system's dialog class
    }
    // window is overwritten whole, and controls is cleared, so a reused result keeps nothing of an
    // earlier template.
    result.controls.clear();
    for (const resfmt::DialogItem& control : read->controls) {
        result.controls.push_back(FromTemplate(control));
    }
    return true;
}
