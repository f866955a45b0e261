// The game configuration as the host sees it.

#include "cl/game/CClEntManager.h"

void CClEntManager::ReadGameConfig(const char* path) {
    m_Config.Read(path);
}

int32_t CClEntManager::GetGameConfigVarCount(const ConfigSection& section) {
    return static_cast<int32_t>(m_Config.GetSection(section).size());
}

bool CClEntManager::GetGameConfigVar(const ConfigSection& section, const int32_t& index, XString* name,
                                     XString* value) {
    const GameConfigVar* variable = m_Config.GetVar(section, index);
    if (!variable) return false;
    *name = variable->name;
    *value = variable->value;
    return true;
}

const char* CClEntManager::FindGameConfigVar(const ConfigSection& section, const char* name) {
    const GameConfigVar* variable = m_Config.GetVar(section, m_Config.FindGameConfigVarIndex(section, name));
    return variable ? variable->value.c_str() : nullptr;
}

void CClEntManager::UpdateGameConfigVar(const char* name, const char* value) {
    // The scene behind the main menu is no game that would need to know.
    m_Config.Update(name, value, !IsMainMenuRequested());
}

void CClEntManager::WriteGameConfig(const char* path) {
    m_Config.Write(path);
}
