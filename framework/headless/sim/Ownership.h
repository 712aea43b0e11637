#pragma once

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace headless::detail {

// The sole owner of one handle of the host's system, which Close releases when the owner goes or
// takes another one; None is the value that holds nothing. Shaped as the Windows backend's.
template <class T, auto Close, T None = T{}> class CUniqueHandle {
public:
    CUniqueHandle() = default;
    explicit CUniqueHandle(T value) : m_value(value) {}
    ~CUniqueHandle() { reset(); }
    CUniqueHandle(CUniqueHandle&& other) noexcept : m_value(other.release()) {}
    CUniqueHandle& operator=(CUniqueHandle&& other) noexcept {
        if (this != &other) {
            reset(other.release());
        }
        return *this;
    }
    CUniqueHandle(const CUniqueHandle&) = delete;
    CUniqueHandle& operator=(const CUniqueHandle&) = delete;

    T get() const { return m_value; }
    explicit operator bool() const { return m_value != None; }

    void reset(T value = None) {
        const T old = std::exchange(m_value, value);
        if (old != None) {
            Close(old);
        }
    }
    T release() { return std::exchange(m_value, None); }

private:
    T m_value = None;
};

inline void CloseDescriptor(int descriptor) {
    close(descriptor);
}
inline void CloseStream(std::FILE* stream) {
    std::fclose(stream);
}

using CDescriptor = CUniqueHandle<int, &CloseDescriptor, -1>;
using CStream = CUniqueHandle<std::FILE*, &CloseStream>;

} // namespace headless::detail
