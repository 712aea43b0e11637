/*
 * Answers the launcher's questions about side files from the test's set-up: marking does nothing,
 * another launcher's files are in use only if its process id is listed, and names come from the
 * host disk.
 */
#include "framework/SideFiles.h"

#include "framework/headless/Headless.h"
#include "framework/headless/sim/HostFiles.h"

#include <filesystem>
#include <system_error>

void AfxMarkSideFilesInUse() {}

bool AfxSideFilesInUse(DWORD processId) {
    return headless::TheMachine().runningLaunchers.count(processId) != 0;
}

std::vector<CString> AfxFindFilesStartingWith(const CString& target) {
    const std::filesystem::path path = headless::detail::ToPosixPath(target.Bytes());
    const std::string prefix = path.filename().string();
    std::vector<CString> names;
    std::error_code error;
    // A missing or unreadable folder sets error and yields no names; the prefix is compared with
    // case.
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0 &&
            !std::filesystem::is_directory(entry.symlink_status(error))) {
            names.emplace_back(name);
        }
    }
    return names;
}
