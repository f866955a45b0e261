#include "platform/Path.h"

#include <algorithm>

namespace platform {

const char kPathSeparator = '\\';

// The system's names are ANSI and it matches them without regard to case itself, so nothing is cached.

std::string ResolvePath(std::string_view path) {
    std::string native(path);
    std::ranges::replace(native, '/', '\\');
    return native;
}

std::string FromNativePath(std::string_view native) {
    return std::string(native);
}

void ReleasePathCache() {}

}  // namespace platform
