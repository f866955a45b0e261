/*
 * Loads a library, finds its symbols and tells where the running program lies. When loading or
 * finding fails, the system's message is kept in m_Failure. LastError has to run straight after
 * the failing call, before another system call replaces the code.
 */
#include "platform/SharedLibrary.h"

#include "platform/win32/Win32.h"

namespace platform {
namespace {

/// The system's message for the last error, without its closing line break.
std::string LastError() {
    const DWORD code = GetLastError();
    char text[512] = {};
    // No arguments are passed for placeholders such as %1, so they have to stay in the text as
    // they are.
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                        text, sizeof text, nullptr);
    std::string message(text, length);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
    return message.empty() ? "error " + std::to_string(code) : message;
}

}  // namespace

SharedLibrary::SharedLibrary(const std::string& path)
    : m_pHandle(LoadLibraryA(path.c_str()), [](void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }) {
    if (!m_pHandle) m_Failure = LastError();
}

void* SharedLibrary::Find(const char* name) {
    void* const address =
        m_pHandle ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(m_pHandle.get()), name)) : nullptr;
    if (!address) m_Failure = LastError();
    return address;
}

std::string ProgramPath() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A path that was cut returns MAX_PATH; it becomes an empty string rather than a wrong path.
    return std::string(path, length < MAX_PATH ? length : 0);
}

void* ProgramHandle() {
    // This does not add a reference to the module, so the handle must not be given to FreeLibrary.
    return GetModuleHandleA(nullptr);
}

}  // namespace platform
