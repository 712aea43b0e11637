#pragma once

#include <optional>
#include <string>

// The bytes of the file at an ANSI path, exactly as they lie on the disk; nothing when the file
// cannot be opened or read.
std::optional<std::string> AfxReadFileBytes(const char* path);
