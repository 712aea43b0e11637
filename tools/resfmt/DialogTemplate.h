#pragma once

#include "tools/resfmt/FieldReader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The layout of an extended dialog template (DLGTEMPLATEEX), the form that the launcher's
// resource script gives its dialogs, as the resource compiler writes it into the compiled
// resources and into the executable. Read by the headless backend from the compiled resources
// and by the end-to-end tests' probe from the launcher's executable.
namespace resfmt {

// The window or one control, its place and size in dialog units.
struct DialogItem {
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int id = 0; // 0 for the dialog itself
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    NameOrNumber windowClass; // the dialog's: an empty text for the system's dialog class
    NameOrNumber text;        // the dialog's caption is always a text
};

struct DialogLayout {
    DialogItem dialog;
    int fontCharset = -1; // -1 when the template names no font
    std::vector<DialogItem> controls;
};

// The template of these bytes; empty when they hold another form or are cut short.
std::optional<DialogLayout> ReadDialogTemplate(const unsigned char* bytes, std::size_t size);

// The system's name of a predefined control class ("Button", "Edit", ...) that a template names
// by its number or by its name in any case; empty for any other class.
std::u16string PredefinedClassName(const NameOrNumber& name);

// A copy of the template whose dialog is hidden and has no controls: a window with the same
// font, and so the same dialog units, that nobody sees. Empty when the bytes hold no extended
// template.
std::vector<unsigned char> HiddenWithoutControls(const unsigned char* bytes, std::size_t size);

} // namespace resfmt
