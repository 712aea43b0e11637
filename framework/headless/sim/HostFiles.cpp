/*
 * Maps a program's paths onto the host's file system, reads host files and resolves symbolic
 * links. HostPath walks the path one name at a time. It hands each name, with the folder built so
 * far, to NameIn, which keeps a name that exists as written and otherwise scans the folder with
 * SameName.
 */
#include "framework/headless/sim/HostFiles.h"

#include "framework/headless/sim/Ownership.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <system_error>

namespace headless::detail {

namespace {

char Lower(char ch) {
    // Only ASCII letters fold, so names that differ in other letters never match.
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool Present(const std::string& path) {
    struct stat entry {};
    // lstat does not follow links, so a link whose file is gone still counts as present.
    return lstat(path.c_str(), &entry) == 0;
}

// The folder's name for `name`, as HostPath finds it.
std::string NameIn(const std::string& folder, const std::string& name) {
    // Empty names and dot names pass through unchanged, and a name found as written needs no scan.
    if (name.empty() || name == "." || name == ".." || Present(folder + name)) {
        return name;
    }
    std::error_code error;
    // The error_code form gives no entries rather than throwing for an unreadable folder; an empty
    // folder means the current one.
    for (const auto& entry :
         std::filesystem::directory_iterator(folder.empty() ? std::string(".") : folder, error)) {
        const std::string found = entry.path().filename().string();
        // The first match in the iteration order wins, and that order is unspecified.
        if (SameName(found, name)) {
            return found;
        }
    }
    return name;
}

} // namespace

bool SameName(const std::string& left, const std::string& right) {
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(),
                      [](char a, char b) { return Lower(a) == Lower(b); });
}

std::string HostPath(const std::string& path) {
    std::string converted = path;
    std::replace(converted.begin(), converted.end(), '\\', '/');
    std::string found;
    std::size_t start = 0;
    // The `<=` makes the name after the last slash get handled too, even when it is empty. For
    // example, "Data\X.ini" takes "Data" with folder "", then "X.ini" with folder "Data/" or
    // whatever case was found for it.
    while (start <= converted.size()) {
        const std::size_t end = std::min(converted.find('/', start), converted.size());
        // `found` ends with a slash here, so it names the folder for NameIn.
        found += NameIn(found, converted.substr(start, end - start));
        if (end < converted.size()) {
            found += '/';
        }
        start = end + 1;
    }
    return found;
}

std::optional<std::string> ReadHostFile(const std::string& path) {
    const CStream file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, count);
    }
    // A folder opens, but reading it fails.
    if (std::ferror(file.get()) != 0) {
        return std::nullopt;
    }
    return bytes;
}

std::string NamedFile(const std::string& file) {
    char named[PATH_MAX];
    // realpath resolves every link, and any failure gives an empty string.
    return realpath(file.c_str(), named) != nullptr ? std::string(named) : std::string();
}

} // namespace headless::detail
