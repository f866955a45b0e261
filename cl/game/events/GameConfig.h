#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/FixedString.h"
#include "engine/CClEntManagerBase.h"

struct GameConfigVar {
    XString name;
    XString value;
};

/// The variables of the game configuration file: one set of names and texts for the client, one for the server.
class GameConfig {
public:
    static constexpr int32_t kNotFound = -1;

    /// Replaces both sections. They are left empty without a path or a file.
    void Read(const char* path);
    /// The path is taken under the user's folder. A failure gives a warning and keeps the old file.
    void Write(const char* path) const;

    /// Changes a variable that exists, the client's before the server's. With `announce`, the engine is told of a
    /// client variable's change. A value that neither a command nor the file can carry is refused with a warning.
    void Update(const char* name, const char* value, bool announce);

    std::span<const GameConfigVar> GetSection(ConfigSection section) const {
        return section == ConfigSection::Client ? m_ConfigClient : m_ConfigServer;
    }

    /// Null for an index outside the section.
    const GameConfigVar* GetVar(ConfigSection section, int32_t index) const;

    /// The index of the first variable of that name, or kNotFound.
    int32_t FindGameConfigVarIndex(ConfigSection section, const char* name) const;

private:
    std::vector<GameConfigVar> m_ConfigClient;
    std::vector<GameConfigVar> m_ConfigServer;
};
