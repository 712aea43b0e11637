#pragma once

#include <optional>
#include <string>

namespace headless::detail {

// A path as the program writes it, with backslashes, made into one the file system takes.
std::string ToPosixPath(const std::string& path);

// The bytes of a file of the host's file system; nothing when it cannot be read, a folder
// included.
std::optional<std::string> ReadHostFile(const std::string& path);

} // namespace headless::detail
