/*
 * Reads a whole file into memory in 64 KiB chunks, letting other programs read and write it
 * meanwhile.
 */
#include "framework/win32/Win32.h"

#include "framework/win32/FileBytes.h"
#include "framework/win32/Ownership.h"

std::optional<std::string> AfxReadFileBytes(const char* path) {
    const CKernelHandle file(::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    char chunk[65536];
    DWORD read = 0;
    // A read of zero bytes ends the file; any failed read discards everything read so far.
    do {
        if (!::ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr)) {
            return std::nullopt;
        }
        bytes.append(chunk, read);
    } while (read != 0);
    return bytes;
}
