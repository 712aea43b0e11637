#pragma once

#include "framework/CString.h"

// Boolean settings, in both options files, are the upper-case words "TRUE" and "FALSE".

// The text of a boolean setting that is on or off.
constexpr const char* TrueOrFalse(bool on) {
    return on ? "TRUE" : "FALSE";
}

// Whether a boolean setting is on: only when its whole text is "TRUE", byte for byte and in
// upper case. "true", " TRUE", an empty text and any other text are off.
inline bool IsTrue(const CString& setting) {
    return setting == TrueOrFalse(true);
}
