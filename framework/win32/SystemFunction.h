#pragma once

#include "framework/win32/Win32.h"

// A function that a system library exports, looked up by name where a system may lack it (a
// newer Windows' function, or a library loaded only for one question); null where the library
// or the function is not there.
template <class Function> Function AfxSystemFunction(HMODULE library, const char* name) {
    if (library == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
}
