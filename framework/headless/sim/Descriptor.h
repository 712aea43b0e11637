#pragma once

#include <unistd.h>

namespace headless::detail {

// An open file of the host's file system, closed when this object goes.
class CDescriptor {
public:
    explicit CDescriptor(int value) : m_fd(value) {}
    ~CDescriptor() {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;

    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace headless::detail
