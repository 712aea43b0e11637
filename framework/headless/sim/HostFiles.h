#pragma once

#include <optional>
#include <string>

namespace headless::detail {

// A path as the program writes it, with backslashes, made into one of the host's file system:
// each name in it is found as Windows and Wine find names, without regard to the case of
// letters. A name that its folder holds as written is taken as it is; otherwise the folder's
// first name that differs from it in case alone; otherwise the name as written (nothing there).
std::string HostPath(const std::string& path);

// Whether two names are the same name to Windows: equal but for the case of ASCII letters.
bool SameName(const std::string& left, const std::string& right);

// The bytes of a file of the host's file system; nothing when it cannot be read, a folder
// included.
std::optional<std::string> ReadHostFile(const std::string& path);

// The file that a name stands for, after every symbolic link, which is the file that Wine opens
// and takes a step on; empty when there is none, as for a link whose file is out of reach.
std::string NamedFile(const std::string& file);

} // namespace headless::detail
