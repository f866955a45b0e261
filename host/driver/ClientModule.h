#pragma once

#include <string>

#include "engine/ClientTable.h"
#include "platform/SharedLibrary.h"

namespace host {

/// The loaded client library; the destructor unloads it.
class ClientModule {
public:
    /// Throws HostError when the library is missing, is no client module or has another interface version.
    explicit ClientModule(const std::string& path);
    ~ClientModule();

    const std::string& Version() const { return m_Version; }

    /// Hands over the services and has the table filled. Both must outlive this object.
    void Connect(EngineInterface& engine, ClientTable& table) const { m_pGetApi(&engine, &table); }

private:
    platform::SharedLibrary m_Library;
    decltype(&GetKavloClientAPI) m_pGetApi = nullptr;
    std::string m_Version;
};

}  // namespace host
