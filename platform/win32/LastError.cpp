/*
 * Saves errno and the system's last error when constructed and restores both when destroyed.
 */
#include "platform/LastError.h"

#include <cerrno>

#include "platform/win32/Win32.h"

namespace platform {

KeepLastError::KeepLastError() : m_nErrno(errno), m_nSystemError(GetLastError()) {}

KeepLastError::~KeepLastError() {
    SetLastError(m_nSystemError);
    errno = m_nErrno;
}

}  // namespace platform
