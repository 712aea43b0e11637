#pragma once

#include <utility>

// The sole owner of one handle of the system, which Close releases when the owner goes or takes
// another one. IsValid tells a handle from the values that hold nothing, None among them, which a
// default-made owner holds. Each backend names its handles with it (framework/win32/Ownership.h,
// framework/headless/sim/Ownership.h).
template <class T> bool IsNotNull(T value) {
    return value != T{};
}

template <class T, auto Close, auto IsValid = &IsNotNull<T>, T None = T{}> class CUniqueHandle {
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
    explicit operator bool() const { return IsValid(m_value); }

    void reset(T value = None) {
        const T old = std::exchange(m_value, value);
        if (IsValid(old)) {
            Close(old);
        }
    }
    T release() { return std::exchange(m_value, None); }
    // Releases what is held and gives the place where a system call stores the new handle.
    T* put() {
        reset();
        return &m_value;
    }

private:
    T m_value = None;
};
