#include "tests/contract/FileSystemContract.h"

#include "framework/headless/Headless.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

// The table of tests/contract/ on the simulated disk, which shows the host's file system as Wine
// does. Another program's hold is set up on the machine, and the read-only attribute is the
// mode without write rights, as Wine keeps it, which the simulated disk reads by hand: the
// cases mean the same when root runs them.

namespace {

std::string HostName(const CString& path) {
    std::string name = path.Bytes();
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

std::optional<std::string> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path)) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every name of the folder, a link whose file is out of reach among them, with its bytes.
CFolderContent Content(const std::filesystem::path& folder) {
    CFolderContent content;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        content.push_back({entry.path().filename().string(), Bytes(entry.path())});
    }
    std::sort(
        content.begin(), content.end(),
        [](const CFolderEntry& left, const CFolderEntry& right) { return left.name < right.name; });
    return content;
}

class CHostView : public CDiskView {
public:
    bool Exists(const CString& path) override {
        struct stat status {};
        return stat(HostName(path).c_str(), &status) == 0;
    }
};

void LayOut(const CContractCase& test, const std::filesystem::path& folder) {
    const CLayout layout = LayoutOf(test);
    for (const CFolderEntry& file : layout.files) {
        WriteBytes(folder / file.name, *file.bytes);
    }
    for (const auto& [name, first] : layout.hardLinks) {
        std::filesystem::create_hard_link(folder / first, folder / name);
    }
    for (const auto& [name, target] : layout.symbolicLinks) {
        std::filesystem::create_symlink(target, folder / name);
    }
    if (layout.readOnly) {
        chmod((folder / "file").c_str(), 0444);
    }
}

// Another program holds the file as the case says, until the machine is reset.
void Hold(Subject subject, const std::string& file) {
    headless::Machine& machine = headless::TheMachine();
    switch (subject) {
    case Subject::HeldSharingAll:
        machine.sharedFiles[file] = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
        break;
    case Subject::HeldSharingNoDelete:
        machine.sharedFiles[file] = FILE_SHARE_READ | FILE_SHARE_WRITE;
        break;
    case Subject::HeldSharingNothing:
        machine.heldFiles[file] = headless::kHeldForGood;
        break;
    default:
        break;
    }
}

TEST(FileSystemContract, EveryStepOnEveryKindOfFileDoesWhatWineDoes) {
    CHostView view;
    for (const CContractCase& test : FileSystemContract()) {
        SCOPED_TRACE(CaseName(test));
        headless::Reset();
        const TempFolder folder;
        LayOut(test, folder.Path());
        const CString path(folder.Path().string());
        Hold(test.subject, HostName(SubjectPath(test, path)));
        const std::string gave = StepOutcome(test, path, view);
        headless::Reset(); // the other program lets go
        for (const std::string& difference :
             Differences(test.onWine, gave, Content(folder.Path()))) {
            ADD_FAILURE() << difference;
        }
    }
}

} // namespace
