#pragma once

#include "framework/UniqueHandle.h"

#include <cstdio>
#include <unistd.h>

// The owners of the host's handles that the simulator holds.
namespace headless::detail {

inline bool IsDescriptor(int descriptor) {
    return descriptor >= 0;
}
inline void CloseDescriptor(int descriptor) {
    close(descriptor);
}
inline void CloseStream(std::FILE* stream) {
    std::fclose(stream);
}

using CDescriptor = CUniqueHandle<int, &CloseDescriptor, &IsDescriptor, -1>;
using CStream = CUniqueHandle<std::FILE*, &CloseStream>;

} // namespace headless::detail
