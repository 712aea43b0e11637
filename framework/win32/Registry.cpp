/*
 * Holds at most one key under HKEY_LOCAL_MACHINE, opened for reading values only, behind a pointer
 * to Key, so an unopened object is a null pointer. QueryValue works only after a successful
 * OpenLocalMachine.
 */
#include "framework/win32/Win32.h"

#include "framework/Registry.h"
#include "framework/win32/Ownership.h"

struct CRegKey::Key {
    CRegKeyHandle handle;
};

CRegKey::CRegKey() = default;
CRegKey::~CRegKey() = default;

// Closes any earlier key first, so a failed open leaves the object closed rather than still
// holding the old key.
LONG CRegKey::OpenLocalMachine(const char* subKey) {
    Close();
    CRegKeyHandle handle;
    const LONG result =
        ::RegOpenKeyExA(HKEY_LOCAL_MACHINE, subKey, 0, KEY_QUERY_VALUE, handle.put());
    if (result == ERROR_SUCCESS) {
        m_key = std::make_unique<Key>(Key{std::move(handle)});
    }
    return result;
}

LONG CRegKey::QueryValue(const char* valueName, BYTE* data, DWORD* size) const {
    if (m_key == nullptr) {
        return ERROR_INVALID_HANDLE;
    }
    return ::RegQueryValueExA(m_key->handle.get(), valueName, nullptr, nullptr, data, size);
}

void CRegKey::Close() {
    m_key.reset();
}
