#pragma once

#include "framework/win32/Win32.h"

#include "framework/CString.h"

#include <string>

// A text that a system call copies into a buffer, giving its length, or the size it needs
// (its terminating zero counted) when the buffer is too small; empty when it cannot be had.
template <class Read> CString SystemText(Read read) {
    std::string text(MAX_PATH, '\0');
    DWORD length = read(text.data(), static_cast<DWORD>(text.size()));
    if (length >= text.size()) {
        text.resize(length);
        length = read(text.data(), static_cast<DWORD>(text.size()));
        if (length >= text.size()) {
            length = 0; // changed in between: taken as absent
        }
    }
    text.resize(length);
    return CString(std::move(text));
}
