/*
 * Reads a folder's raw names, sorted because readdir promises no order, and packs a file's time
 * into one 64-bit count.
 */
#include "platform/posix/NativeFolder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace platform {

std::vector<std::string> ReadNativeFolder(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* stream = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(stream)) names.emplace_back(entry->d_name);
        closedir(stream);
    }
    std::sort(names.begin(), names.end());
    return names;
}

int64_t ModificationTime(const struct stat& status) {
    constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
    // One second below the limit of 9223372036 leaves room for the nanoseconds, so the sum cannot
    // overflow.
    constexpr int64_t kLastSecond = INT64_MAX / kNanosecondsPerSecond - 1;
    return std::clamp<int64_t>(status.st_mtim.tv_sec, -kLastSecond, kLastSecond) * kNanosecondsPerSecond +
           status.st_mtim.tv_nsec;
}

}  // namespace platform
