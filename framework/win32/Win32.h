#pragma once

// The one way into the system's headers. Every source of this backend includes it first,
// before the framework's headers, so that the system's constants stand and the framework's
// list of them, included below, is checked against the system's values.
#include <windows.h>

#include <ole2.h>

#include <msxml2.h>

#include "framework/AfxConstants.h"

// The system's "A"/"W" switching macros that share their names with framework members.
#undef AppendMenu
#undef FindNextFile
#undef GetWindowText
#undef LoadIcon
#undef LoadString
#undef MessageBox
#undef SendMessage
#undef SetWindowText
