#pragma once

#include "framework/headless/sim/Window.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace headless::detail {

struct DialogTemplate : WindowTemplate {
    int fontCharset = -1; // the font's character set; -1 when the template names no font
    std::vector<WindowTemplate> controls;
};

// What the headless build needs of the program's resources: dialog templates, the string
// table and the ids of the icons.
struct CompiledResources {
    std::map<UINT, DialogTemplate> dialogs;
    std::map<UINT, std::string> strings;
    std::set<UINT> icons;
};

// Reads the bytes of a compiled resource file (.res), as the resource compiler writes it from
// the program's resource script. Texts come in the ANSI code page. Throws std::runtime_error
// on a file that is cut short or holds a dialog template of another form.
CompiledResources ReadCompiledResources(const std::string& bytes);

// The program's own resources, read at first use.
const CompiledResources& ProgramResources();

} // namespace headless::detail
