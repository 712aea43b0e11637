#include "framework/SideFiles.h"

#include "framework/headless/Headless.h"
#include "framework/headless/sim/HostFiles.h"

#include <dirent.h>
#include <memory>
#include <sys/stat.h>

void AfxMarkSideFilesInUse() {}

bool AfxSideFilesInUse(DWORD processId) {
    return headless::TheMachine().runningLaunchers.count(processId) != 0;
}

std::vector<CString> AfxFindFilesStartingWith(const CString& target) {
    const std::string path = headless::detail::ToPosixPath(target.Bytes());
    const std::size_t separator = path.find_last_of('/');
    const std::string folder = separator == std::string::npos ? "." : path.substr(0, separator);
    const std::string prefix = path.substr(separator == std::string::npos ? 0 : separator + 1);
    std::vector<CString> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing) {
        return names;
    }
    while (const dirent* entry = readdir(listing.get())) {
        const std::string name = entry->d_name;
        struct stat status {};
        if (name.compare(0, prefix.size(), prefix) == 0 &&
            lstat((folder + "/" + name).c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) {
            names.emplace_back(name);
        }
    }
    return names;
}
