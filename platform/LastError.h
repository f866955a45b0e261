#pragma once

#include <cstdint>

namespace platform {

/// Keeps the thread's last error across its lifetime: errno and, on Windows, the system's own last-error value. For
/// those who may be called between a failed call and its caller's look at the error.
class KeepLastError {
public:
    KeepLastError();
    ~KeepLastError();
    KeepLastError(const KeepLastError&) = delete;
    KeepLastError& operator=(const KeepLastError&) = delete;

private:
    int m_nErrno;
    [[maybe_unused]] uint32_t m_nSystemError = 0;  ///< Where the system has one of its own, as Windows does.
};

}  // namespace platform
