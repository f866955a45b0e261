#include "platform/Environment.h"

#include <unistd.h>

#include <climits>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <fstream>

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
