/*
 * Answers questions about the process and its machine through direct Win32 calls. Nothing is
 * cached, so each call asks the system again. Where the system reports a failure, the caller gets
 * an empty optional, "." or 0, depending on the function.
 */
#include "platform/Environment.h"

#include <shlobj.h>

#include <algorithm>
#include <clocale>

#include "platform/win32/Win32.h"

// After the system's main header, which it needs.
#include <psapi.h>

namespace platform {

std::optional<std::string> ReadEnvironment(const char* name) {
    // Without a buffer the call returns the size with the closing null, and 0 for a variable that
    // is not set.
    const DWORD size = GetEnvironmentVariableA(name, nullptr, 0);
    if (size == 0) return std::nullopt;
    std::string value(size, '\0');
    // The second call returns the length without the null, so "abc" is sized to 4 and then cut to
    // 3.
    value.resize(GetEnvironmentVariableA(name, value.data(), size));
    return value;
}

void WriteEnvironment(const char* name, const char* value) {
    // A null value removes the variable.
    SetEnvironmentVariableA(name, value);
}

std::optional<std::string> DocumentsFolder() {
    char folder[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathA(nullptr, folder, CSIDL_PERSONAL, TRUE)) return std::nullopt;
    return folder;
}

std::string WorkingFolder() {
    char folder[MAX_PATH];
    const DWORD length = GetCurrentDirectoryA(MAX_PATH, folder);
    // A path that does not fit returns the size it needs, which is above MAX_PATH, and the buffer
    // is then not used.
    return length > 0 && length < MAX_PATH ? std::string(folder, length) : ".";
}

std::string UseCodePageCollation() {
    std::setlocale(LC_COLLATE, ".ACP");
    return std::setlocale(LC_COLLATE, nullptr);
}

uint64_t PhysicalMemory() {
    MEMORYSTATUS status{.dwLength = sizeof status};
    GlobalMemoryStatus(&status);
    return status.dwTotalPhys;
}

uint64_t AvailableMemory() {
    // Windows backs every block that it gives with memory or its page file, and a 32-bit process has its address space.
    MEMORYSTATUSEX status{.dwLength = sizeof status};
    if (!GlobalMemoryStatusEx(&status)) return 0;
    // Whichever runs out first is the limit: with 6 GB of page file but 1 GB of address space
    // left, the answer is 1 GB.
    return std::min<uint64_t>(status.ullAvailPageFile, status.ullAvailVirtual);
}

uint64_t ResidentMemory() {
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
    return K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) ? counters.WorkingSetSize : 0;
}

void BreakIntoDebugger() {
    DebugBreak();
}

}  // namespace platform
