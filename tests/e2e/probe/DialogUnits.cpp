/*
 * Maps rectangles in dialog units to pixels for a dialog that may belong to another process.
 * MapDialogUnits asks MapDialogRect of the window itself first; when that fails, it finds the
 * executable behind the window, loads its resources as data, picks the first dialog template whose
 * caption equals the window's title, makes a hidden copy of that template without controls in this
 * process, and maps against the copy. The search passes its state to the enumeration callback as a
 * pointer in the callback's parameter.
 */
#include "DialogUnits.h"

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ExecutableTemplates.h"
#include "Text.h"
#include "tools/resfmt/DialogTemplate.h"

namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

struct WindowDestroyer {
    void operator()(HWND window) const { DestroyWindow(window); }
};
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

struct TemplateSearch {
    std::wstring caption;
    std::vector<BYTE> found;
};

// Returning FALSE stops the enumeration at the first readable template with the caption;
// unreadable ones are passed over.
BOOL CALLBACK MatchTemplate(HMODULE module, LPCWSTR, LPWSTR name, LONG_PTR searchAddress) {
    auto* search = reinterpret_cast<TemplateSearch*>(searchAddress);
    std::vector<BYTE> bytes = DialogTemplateBytes(module, name);
    DialogTemplate read;
    if (!ReadDialogTemplate(bytes, read) || read.window.text != search->caption) {
        return TRUE;
    }
    search->found = std::move(bytes);
    return FALSE;
}

// FALSE leaves every message to the dialog manager's default handling.
INT_PTR CALLBACK IgnoreMessages(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// Empty when the process cannot be opened or queried; length comes back as the characters written,
// without the terminator.
std::wstring ImagePathOf(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    wchar_t path[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    if (!process || !QueryFullProcessImageNameW(process.get(), 0, path, &length)) {
        return {};
    }
    return std::wstring(path, length);
}

// Wine answers MapDialogRect for its caller's own windows only. A dialog made here from the
// header of the same template has the same font, and so the same dialog units.
bool MapWithOwnTemplate(HWND dialog, RECT& rect) {
    const std::wstring image = ImagePathOf(dialog);
    const UniqueModule module = image.empty() ? nullptr : LoadResources(image);
    if (!module) {
        return false;
    }
    TemplateSearch search = {WindowText(dialog), {}};
    EnumResourceNamesW(module.get(), RT_DIALOG, MatchTemplate, reinterpret_cast<LONG_PTR>(&search));
    if (search.found.empty()) {
        return false;
    }
    // A hidden copy without controls: only the header decides the dialog units.
    const std::vector<unsigned char> hidden =
        resfmt::HiddenWithoutControls(search.found.data(), search.found.size());
    // Templates must be DWORD-aligned.
    std::vector<DWORD> aligned((hidden.size() + sizeof(DWORD) - 1) / sizeof(DWORD));
    // Any bytes of the last DWORD past the copy stay zero.
    std::memcpy(aligned.data(), hidden.data(), hidden.size());
    UniqueWindow probe(CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                                  reinterpret_cast<LPCDLGTEMPLATEW>(aligned.data()),
                                                  nullptr, IgnoreMessages, 0));
    return probe && MapDialogRect(probe.get(), &rect);
}

} // namespace

bool MapDialogUnits(HWND dialog, RECT& rect) {
    RECT mapped = rect;
    // Maps a copy so that a failed call leaves rect as given for the fallback.
    if (MapDialogRect(dialog, &mapped)) {
        rect = mapped;
        return true;
    }
    return MapWithOwnTemplate(dialog, rect);
}
