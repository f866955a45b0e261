#include "host/driver/ClientModule.h"

#include <dlfcn.h>

#include "host/driver/HostError.h"
#include "host/driver/LeakCheck.h"

namespace host {
namespace {

/// Builds of one major and minor version have the same interface.
constexpr const char* kSupportedVersion = " version 3.0.";

template <class Function>
Function* FindExport(void* library, const char* name) {
    void* const address = dlsym(library, name);
    if (!address) throw HostError(std::string("not a client module: ") + dlerror());
    return reinterpret_cast<Function*>(address);
}

}  // namespace

ClientModule::ClientModule(const std::string& path) : m_pLibrary(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL), dlclose) {
    if (!m_pLibrary) throw HostError(std::string("cannot load the client module: ") + dlerror());

    m_Version = FindExport<decltype(GetKavloClientVersion)>(m_pLibrary.get(), "GetKavloClientVersion")("kavlo");
    if (m_Version.find(kSupportedVersion) == std::string::npos)
        throw HostError("this host cannot run the " + m_Version);
    m_pGetApi = FindExport<decltype(GetKavloClientAPI)>(m_pLibrary.get(), "GetKavloClientAPI");
}

ClientModule::~ClientModule() {
    CheckLeaksBeforeUnloading(reinterpret_cast<const void*>(m_pGetApi));
}

}  // namespace host
