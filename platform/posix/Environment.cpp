#include "platform/Environment.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/Path.h"

namespace platform {

std::optional<std::string> ReadEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return value;
}

void WriteEnvironment(const char* name, const char* value) {
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

std::optional<std::string> DocumentsFolder() {
    std::string native = ReadEnvironment("XDG_DOCUMENTS_DIR").value_or("");
    if (native.empty()) {
        const std::string home = ReadEnvironment("HOME").value_or("");
        if (home.empty()) return std::nullopt;
        native = home + "/Documents";
    }
    while (native.size() > 1 && native.back() == '/') native.pop_back();

    std::string folder = FromNativePath(native);
    if (!CreateFolders(folder)) return std::nullopt;
    return folder;
}

std::string WorkingFolder() {
    char native[PATH_MAX];
    return getcwd(native, sizeof native) ? FromNativePath(native) : ".";
}

std::string UseCodePageCollation() {
    // The environment's locale is what stands for the code page here.
    std::setlocale(LC_COLLATE, "");
    return std::setlocale(LC_COLLATE, nullptr);
}

uint64_t PhysicalMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize) : 0;
}

namespace {

/// The value of a line of /proc/meminfo, such as "MemAvailable:   123456 kB", in bytes; 0 when it has none.
uint64_t MemoryInfo(std::string_view text, std::string_view key) {
    const size_t line = text.find(std::string(key) + ':');
    if (line == std::string_view::npos) return 0;
    std::string_view rest = text.substr(line + key.size() + 1);
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    uint64_t kilobytes = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), kilobytes);
    return kilobytes * 1024;
}

/// What the process's limit of address space leaves it; none without a limit.
std::optional<uint64_t> AddressSpaceLeft() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    std::ifstream statm("/proc/self/statm");
    uint64_t pages = 0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    const uint64_t used = statm >> pages && pageSize > 0 ? pages * static_cast<uint64_t>(pageSize) : 0;
    return limit.rlim_cur > used ? limit.rlim_cur - used : 0;
}

}  // namespace

uint64_t AvailableMemory() {
    // The kernel lets a process take more than there is and ends it once it uses that, so what counts is what is
    // free, with the caches that it can give up.
    std::ifstream file("/proc/meminfo");
    const std::string info{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    uint64_t available = MemoryInfo(info, "MemAvailable") + MemoryInfo(info, "SwapFree");
    if (const auto left = AddressSpaceLeft()) available = available == 0 ? *left : std::min(available, *left);
    return available;
}

uint64_t ResidentMemory() {
    std::ifstream statm("/proc/self/statm");
    uint64_t pages = 0;
    uint64_t resident = 0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    return statm >> pages >> resident && pageSize > 0 ? resident * static_cast<uint64_t>(pageSize) : 0;
}

void BreakIntoDebugger() {
    std::raise(SIGTRAP);
}

}  // namespace platform
