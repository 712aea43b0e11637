/*
 * Simulates HKEY_LOCAL_MACHINE over the machine's map of key paths to values, with names compared
 * without regard to case. An open CRegKey keeps only its path, and every query looks the key up
 * anew, so values set after opening are seen.
 */
#include "framework/Registry.h"

#include "framework/headless/Headless.h"

#include <cstring>
#include <strings.h>

namespace headless {

bool CaseInsensitiveLess::operator()(const std::string& left, const std::string& right) const {
    return strcasecmp(left.c_str(), right.c_str()) < 0;
}

void SetRegistryString(const char* subKey, const char* valueName, const std::string& text) {
    // The terminating NUL is part of the stored bytes, so "hello" is stored as six bytes.
    TheMachine().registry[subKey][valueName] = {text + '\0', REG_SZ};
}

} // namespace headless

namespace {

// A key exists when it holds values or is the parent of one that does.
bool KeyExists(const std::string& path) {
    const auto& registry = headless::TheMachine().registry;
    if (path.empty() || registry.count(path) != 0) {
        return true; // HKEY_LOCAL_MACHINE itself, or a key with values
    }
    // The map is ordered without regard to case, so the first key not below "path\" is the only
    // candidate child: for "Software", a stored "SOFTWARE\Vendor" matches the prefix.
    const std::string prefix = path + "\\";
    const auto next = registry.lower_bound(prefix);
    return next != registry.end() &&
           strncasecmp(next->first.c_str(), prefix.c_str(), prefix.size()) == 0;
}

} // namespace

struct CRegKey::Key {
    std::string path;
};

CRegKey::CRegKey() = default;
CRegKey::~CRegKey() = default;

LONG CRegKey::OpenLocalMachine(const char* subKey) {
    // Closes first, so a failed open leaves the key closed rather than on its old path.
    Close();
    const std::string path = subKey ? subKey : "";
    if (!KeyExists(path)) {
        return ERROR_FILE_NOT_FOUND;
    }
    m_key = std::make_unique<Key>(Key{path});
    return ERROR_SUCCESS;
}

LONG CRegKey::QueryValue(const char* valueName, BYTE* data, DWORD* size) const {
    if (m_key == nullptr) {
        return ERROR_INVALID_HANDLE;
    }
    // A buffer without a size is refused; a null buffer with a size asks only for the length.
    if (data != nullptr && size == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    const auto& registry = headless::TheMachine().registry;
    const auto key = registry.find(m_key->path);
    if (key == registry.end()) {
        return ERROR_FILE_NOT_FOUND;
    }
    const auto value = key->second.find(valueName ? valueName : "");
    if (value == key->second.end()) {
        return ERROR_FILE_NOT_FOUND;
    }
    const std::string& bytes = value->second.bytes;
    const auto length = static_cast<DWORD>(bytes.size());
    // Too small a buffer gets the needed length back: six for a stored "hello".
    if (data != nullptr && length > *size) {
        // The system leaves the buffer undefined here; make any caller that reads it see junk.
        std::memset(data, 'X', *size);
        *size = length;
        return ERROR_MORE_DATA;
    }
    if (data != nullptr) {
        std::memcpy(data, bytes.data(), bytes.size());
    }
    if (size != nullptr) {
        *size = length;
    }
    return ERROR_SUCCESS;
}

void CRegKey::Close() {
    m_key.reset();
}
