/*
 * Turns every backslash into a slash; the case of letters and everything else stay as they are.
 */
#include "framework/headless/sim/Path.h"

#include <algorithm>

std::string headless::detail::ToPosixPath(const std::string& path) {
    std::string converted = path;
    std::replace(converted.begin(), converted.end(), '\\', '/');
    return converted;
}
