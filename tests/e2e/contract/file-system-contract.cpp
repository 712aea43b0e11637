// Walks the table of tests/contract/ on the real Windows backend, for the end-to-end test
// file-system-contract.sh:
//   file-system-contract layout ROOT   makes a folder for each case under ROOT with its files,
//                                      and prints "link CASE/NAME TARGET" for each symbolic
//                                      link that the caller is to make, which a program
//                                      cannot make under Wine
//   file-system-contract run ROOT      takes each case's step, holding the file as the case
//                                      says, and prints "ok" or "FAIL" and the case for each,
//                                      then a last line, "verdict: ..."; its exit status tells
//                                      only whether it could walk the table
// Under Wine a case expects what Wine gives, elsewhere what Windows gives.
#include "framework/win32/Win32.h"

#include "framework/win32/Ownership.h"
#include "tests/contract/FileSystemContract.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Where the layout keeps a file of its own, to ask whether a name is taken by a second name.
const char* const kProbeFile = "\\probe";

CString CaseFolder(const CString& root, std::size_t index) {
    return root + "\\" + std::to_string(index).c_str();
}

bool WriteFileBytes(const CString& path, const std::string& bytes) {
    const CKernelHandle file(
        ::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file &&
           ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                       nullptr) &&
           written == bytes.size();
}

std::optional<std::string> ReadFileBytes(const CString& path) {
    const CKernelHandle file(::CreateFileA(path, GENERIC_READ,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[4096];
    DWORD count = 0;
    while (::ReadFile(file.get(), buffer, sizeof buffer, &count, nullptr) && count != 0) {
        bytes.append(buffer, count);
    }
    return bytes;
}

// Whether something that a search does not show stands under the name: Wine shows a link whose
// file is out of reach as nothing, but gives its name no second file.
bool HiddenNameTaken(const CString& root, const CString& path) {
    if (::CreateHardLinkA(path, root + kProbeFile, nullptr)) {
        ::DeleteFileA(path);
        return false;
    }
    return ::GetLastError() == ERROR_ALREADY_EXISTS;
}

// Every name of a case's folder with what reading it gives.
CFolderContent FolderContent(const CString& root, const CString& folder) {
    CFolderContent content;
    WIN32_FIND_DATAA found{};
    const CFindHandle search(::FindFirstFileA(folder + "\\*", &found));
    for (bool more = static_cast<bool>(search); more;
         more = ::FindNextFileA(search.get(), &found) != FALSE) {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") {
            content.push_back({name, ReadFileBytes(folder + "\\" + name.c_str())});
        }
    }
    const bool fileListed =
        std::any_of(content.begin(), content.end(),
                    [](const CFolderEntry& entry) { return entry.name == "file"; });
    if (!fileListed && HiddenNameTaken(root, folder + "\\file")) {
        content.push_back({"file", std::nullopt});
    }
    std::sort(
        content.begin(), content.end(),
        [](const CFolderEntry& left, const CFolderEntry& right) { return left.name < right.name; });
    return content;
}

class CSystemView : public CDiskView {
public:
    bool Exists(const CString& path) override {
        return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
    }
};

// What another program that holds the file lets others do with it; nothing when nobody holds it.
std::optional<DWORD> Sharing(Subject subject) {
    switch (subject) {
    case Subject::HeldSharingAll:
        return FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    case Subject::HeldSharingNoDelete:
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    case Subject::HeldSharingNothing:
        return 0;
    default:
        return std::nullopt;
    }
}

// Takes the case's step, with the file open in this process as another program holds it where
// the case says so.
std::string TakeStep(const CContractCase& test, const CString& folder, CDiskView& view) {
    const std::optional<DWORD> sharing = Sharing(test.subject);
    CKernelHandle held;
    if (sharing) {
        held.reset(::CreateFileA(SubjectPath(test, folder), GENERIC_READ | GENERIC_WRITE, *sharing,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!held) {
            return "not held: error " + std::to_string(::GetLastError());
        }
    }
    return StepOutcome(test, folder, view);
}

bool UnderWine() {
    return ::GetProcAddress(::GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

int Layout(const CString& root) {
    if (!WriteFileBytes(root + kProbeFile, "probe")) {
        std::printf("error: %s cannot be made\n", (root + kProbeFile).operator const char*());
        return 1;
    }
    const auto& cases = FileSystemContract();
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const CString folder = CaseFolder(root, index);
        const CLayout layout = LayoutOf(cases[index]);
        bool made = ::CreateDirectoryA(folder, nullptr) != FALSE;
        for (const CFolderEntry& file : layout.files) {
            made = made && WriteFileBytes(folder + "\\" + file.name.c_str(), *file.bytes);
        }
        for (const auto& [name, first] : layout.hardLinks) {
            made = made && ::CreateHardLinkA(folder + "\\" + name.c_str(),
                                             folder + "\\" + first.c_str(), nullptr);
        }
        if (layout.readOnly) {
            made = made && ::SetFileAttributesA(folder + "\\file", FILE_ATTRIBUTE_READONLY);
        }
        if (!made) {
            std::printf("error: case %zu cannot be laid out (error %lu)\n", index,
                        ::GetLastError());
            return 1;
        }
        for (const auto& [name, target] : layout.symbolicLinks) {
            std::printf("link %zu/%s %s\n", index, name.c_str(), target.c_str());
        }
    }
    return 0;
}

int Run(const CString& root) {
    const bool wine = UnderWine();
    CSystemView view;
    const auto& cases = FileSystemContract();
    int failed = 0;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const CContractCase& test = cases[index];
        const CString folder = CaseFolder(root, index);
        const std::string gave = TakeStep(test, folder, view);
        const CExpected& expected = !wine && test.onWindows ? *test.onWindows : test.onWine;
        const auto differences = Differences(expected, gave, FolderContent(root, folder));
        std::string line =
            (differences.empty() ? "ok " : "FAIL ") + std::to_string(index) + " " + CaseName(test);
        for (std::size_t i = 0; i < differences.size(); ++i) {
            line += (i == 0 ? ": " : "; ") + differences[i];
        }
        std::printf("%s\n", line.c_str());
        failed += differences.empty() ? 0 : 1;
    }
    const char* system = wine ? "Wine" : "Windows";
    if (failed == 0) {
        std::printf("verdict: all %zu cases hold on %s\n", cases.size(), system);
    } else {
        std::printf("verdict: %d of %zu cases fail on %s\n", failed, cases.size(), system);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "layout") != 0 && std::strcmp(argv[1], "run") != 0)) {
        std::fputs("usage: file-system-contract layout|run ROOT\n", stderr);
        return 2;
    }
    const CString root(argv[2]);
    return std::strcmp(argv[1], "layout") == 0 ? Layout(root) : Run(root);
}
