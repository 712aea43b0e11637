// Holds a file open without sharing it, as a virus scanner, the game or an editor may, for the
// end-to-end tests of replacing a file:
//   hold-file FILE MILLISECONDS RECORD [read]
// It opens FILE for reading and writing with no sharing at all (or sharing reading alone, as a
// virus scanner does, when the fourth argument is "read") and adds "held" to RECORD; after
// MILLISECONDS it notes whether a temporary file of the launcher ("FILE.tmp~" and more) lies
// beside FILE at that moment, lets go of FILE and adds "released". Each line of RECORD ends
// with CR LF. When FILE cannot be opened, RECORD says so and the exit status is 1.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

void Record(const wchar_t* record, const char* line) {
    const HANDLE file = CreateFileW(record, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    const std::string text = std::string(line) + "\r\n";
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

bool TemporaryFileBeside(const std::wstring& path) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((path + L".tmp~*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    FindClose(search);
    return true;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const bool shareReading = argc == 5 && std::wcscmp(argv[4], L"read") == 0;
    if (argc != 4 && !shareReading) {
        std::fputs("usage: hold-file FILE MILLISECONDS RECORD [read]\n", stderr);
        return 2;
    }
    const std::wstring path = argv[1];
    const DWORD milliseconds = static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10));
    const HANDLE held =
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, shareReading ? FILE_SHARE_READ : 0,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) {
        char line[64];
        std::snprintf(line, sizeof line, "not held: error %lu", GetLastError());
        Record(argv[3], line);
        return 1;
    }
    Record(argv[3], "held");
    Sleep(milliseconds);
    Record(argv[3],
           TemporaryFileBeside(path) ? "temporary file beside it" : "no temporary file beside it");
    CloseHandle(held);
    Record(argv[3], "released");
    return 0;
}
