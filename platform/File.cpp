/*
 * Moves hand over the handle and leave the source closed.
 */
#include "platform/File.h"

#include <utility>

namespace platform {

File::File(File&& other) noexcept : m_hFile(std::exchange(other.m_hFile, kClosed)) {}

File& File::operator=(File&& other) noexcept {
    // Taken before Close, so that a file moved onto itself stays open.
    const Handle handle = std::exchange(other.m_hFile, kClosed);
    Close();
    m_hFile = handle;
    return *this;
}

}  // namespace platform
