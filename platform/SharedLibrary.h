#pragma once

#include <memory>
#include <string>

namespace platform {

/// A library loaded into the process, a .so or a .dll, unloaded when this object goes. The host's way to the module.
class SharedLibrary {
public:
    /// Loads the library at a native path. One that does not load is empty, and Failure() says why.
    explicit SharedLibrary(const std::string& path);

    bool IsLoaded() const { return m_pHandle != nullptr; }
    /// The address of a function or object that the library exports; null, with the reason in Failure(), if none.
    void* Find(const char* name);
    /// The system's words for the last failure.
    const std::string& Failure() const { return m_Failure; }

private:
    std::unique_ptr<void, void (*)(void*)> m_pHandle;
    std::string m_Failure;
};

/// The native path of the program that runs.
std::string ProgramPath();

/// The system's handle of the program that runs, the module that loaded every library.
void* ProgramHandle();

}  // namespace platform
