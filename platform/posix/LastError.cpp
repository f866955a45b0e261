/*
 * Saves errno when constructed and puts it back when destroyed.
 */
#include "platform/LastError.h"

#include <cerrno>

namespace platform {

KeepLastError::KeepLastError() : m_nErrno(errno) {}

KeepLastError::~KeepLastError() {
    errno = m_nErrno;
}

}  // namespace platform
