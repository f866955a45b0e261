#include "platform/SharedLibrary.h"

#include <dlfcn.h>

#include <filesystem>

namespace platform {
namespace {

std::string LastError() {
    const char* const error = dlerror();
    return error ? error : "unknown error";
}

}  // namespace

SharedLibrary::SharedLibrary(const std::string& path)
    : m_pHandle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL), [](void* handle) { dlclose(handle); }) {
    if (!m_pHandle) m_Failure = LastError();
}

void* SharedLibrary::Find(const char* name) {
    void* const address = m_pHandle ? dlsym(m_pHandle.get(), name) : nullptr;
    if (!address) m_Failure = LastError();
    return address;
}

std::string ProgramPath() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

void* ProgramHandle() {
    // The program is loaded for the life of the process, so the reference taken here needs no closing.
    return dlopen(nullptr, RTLD_LAZY | RTLD_NOLOAD);
}

}  // namespace platform
