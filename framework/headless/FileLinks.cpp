#include "framework/FileSystem.h"

#include "framework/headless/sim/HostFiles.h"

#include <sys/stat.h>

using headless::detail::HostPath;
using headless::detail::NamedFile;

// As Wine 8 shows a file: a symbolic link as the file it names, known only by the final path
// of that file lying elsewhere than under the link's own name; a hard link by its count of
// names; a link whose file is out of reach as nothing at all.
bool AfxIsLinked(const CString& path) {
    const std::string file = HostPath(path.Bytes());
    struct stat entry {};
    if (stat(file.c_str(), &entry) != 0) {
        return false;
    }
    if (entry.st_nlink > 1) {
        return true;
    }
    const std::size_t separator = file.find_last_of('/');
    const std::string folder = separator == std::string::npos ? "." : file.substr(0, separator);
    const std::string finalFile = NamedFile(file);
    const std::string finalFolder = NamedFile(folder);
    if (finalFile.empty() || finalFolder.empty()) {
        return false;
    }
    return finalFolder + "/" + file.substr(separator + 1) != finalFile;
}
