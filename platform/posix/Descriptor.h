#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

// Shared by the sources of this layer; everyone else uses File.h.

namespace platform {

/// Repeats `read` or `write` over interruptions and short transfers. Returns the number of bytes moved.
template <class Transfer, class Byte>
size_t TransferAll(Transfer transfer, int descriptor, Byte* bytes, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t count = transfer(descriptor, bytes + done, size - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        done += static_cast<size_t>(count);
    }
    return done;
}

}  // namespace platform
