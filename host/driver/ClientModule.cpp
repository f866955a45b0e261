/*
 * Loads the client library, checks the version that it reports and looks up the function that
 * fills the client's table. The version comes first, so a module with another interface is turned
 * away before that function is even looked up.
 */
#include "host/driver/ClientModule.h"

#include "host/driver/HostError.h"
#include "host/driver/LeakCheck.h"

namespace host {
namespace {

/// Builds of one major and minor version have the same interface.
constexpr const char* kSupportedVersion = " version 3.0.";

template <class Function>
Function* FindExport(platform::SharedLibrary& library, const char* name) {
    void* const address = library.Find(name);
    if (!address) throw HostError("not a client module: " + library.Failure());
    return reinterpret_cast<Function*>(address);
}

}  // namespace

ClientModule::ClientModule(const std::string& path) : m_Library(path) {
    if (!m_Library.IsLoaded()) throw HostError("cannot load the client module: " + m_Library.Failure());

    m_Version = FindExport<decltype(GetKavloClientVersion)>(m_Library, "GetKavloClientVersion")("kavlo");
    if (m_Version.find(kSupportedVersion) == std::string::npos)
        throw HostError("this host cannot run the " + m_Version);
    m_pGetApi = FindExport<decltype(GetKavloClientAPI)>(m_Library, "GetKavloClientAPI");
}

ClientModule::~ClientModule() {
    // This body runs before the members are destroyed, so the library is still loaded while its
    // globals are searched.
    CheckLeaksBeforeUnloading(reinterpret_cast<const void*>(m_pGetApi));
}

}  // namespace host
