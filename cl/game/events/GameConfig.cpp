#include "cl/game/events/GameConfig.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "base/Text.h"
#include "base/UserPath.h"
#include "cl/core/Script.h"
#include "engine/IEngineCommands.h"
#include "engine/Print.h"
#include "platform/FileSystem.h"

namespace {

void ReadSection(CScript& script, std::vector<GameConfigVar>& section) {
    for (XString name = script.ReadWord(); !name.IsEmpty() && name.text[0] != '}'; name = script.ReadWord()) {
        section.push_back({name, script.ReadQuoted()});
    }
}

std::string FormatSection(const char* title, std::span<const GameConfigVar> section) {
    std::string text = Format("\t%s\n\t{\n", title);
    for (const auto& [name, value] : section) text += Format("\t\t%s\t\"%s\"\n", name, value);
    return text + "\t}\n";
}

/// Whether a text survives both the parentheses of a command and the quotes of the file. A parenthesis left open or
/// closed early would end the value inside the command and run the rest as commands of its own, and a quote would
/// end the value in the file and lose what follows it.
bool IsQuotable(std::string_view text) {
    int depth = 0;
    for (const char character : text) {
        depth += (character == '(') - (character == ')');
        if (depth < 0 || character == '"' || character == '\n' || character == '\r') return false;
    }
    return depth == 0;
}

}  // namespace

void GameConfig::Read(const char* path) {
    m_ConfigClient.clear();
    m_ConfigServer.clear();
    if (ViewOf(path).empty()) return;

    CScript script;
    if (!script.LoadFile(path, MemoryTag::Client)) {
        gm->DPrintf("Can't open game config file");
        return;
    }
    // A section word is a word before a brace outside the sections and their quotes. Searching the text for the bare
    // word would take a variable named "server", or a value that holds the word, for the section, and lose the
    // variables that follow. As a search would, only the first section of each name is read.
    XString title;
    bool quoted = false;
    bool clientRead = false;
    bool serverRead = false;
    while (!script.IsEnd()) {
        const XString token = script.GetTokenStr();
        const bool opens = !quoted && token == "{";
        if (opens && title == "client" && !std::exchange(clientRead, true)) ReadSection(script, m_ConfigClient);
        if (opens && title == "server" && !std::exchange(serverRead, true)) ReadSection(script, m_ConfigServer);
        if (std::ranges::count(token.View(), '"') % 2 != 0) quoted = !quoted;
        title = token;
    }
}

void GameConfig::Write(const char* path) const {
    const std::string text = Format("game_config\n{\n%s\n%s}\n", FormatSection("client", m_ConfigClient),
                                    FormatSection("server", m_ConfigServer));
    // A failure is said: kept silent, the player would take settings that were lost for saved.
    const std::string file = MakeUserPath(path);
    if (!platform::CreateParentFolders(file) || !platform::ReplaceFile(file, text)) {
        PrintWarning("Can't write game config file '%s'", file);
    }
}

void GameConfig::Update(const char* name, const char* value, bool announce) {
    const int32_t inClient = FindGameConfigVarIndex(ConfigSection::Client, name);
    const int32_t inServer = FindGameConfigVarIndex(ConfigSection::Server, name);
    if (inClient == kNotFound && inServer == kNotFound) return;

    GameConfigVar& variable = inClient != kNotFound ? m_ConfigClient[inClient] : m_ConfigServer[inServer];
    const XString newValue(value);
    if (!IsQuotable(variable.name) || !IsQuotable(newValue)) {
        PrintWarning("Can't set game config variable '%s': quote, line break or unpaired parenthesis", variable.name);
        return;
    }
    if (announce && inClient != kNotFound && variable.value != newValue) {
        gm->pCommands->ExecuteText(va("update_cfg_var (%s) (%s)", variable.name, newValue));
    }
    variable.value = newValue;
}

const GameConfigVar* GameConfig::GetVar(ConfigSection section, int32_t index) const {
    const auto variables = GetSection(section);
    return index >= 0 && index < std::ssize(variables) ? &variables[index] : nullptr;
}

int32_t GameConfig::FindGameConfigVarIndex(ConfigSection section, const char* name) const {
    const auto variables = GetSection(section);
    const auto found = std::ranges::find_if(variables, [name](const auto& var) { return var.name == ViewOf(name); });
    return found == variables.end() ? kNotFound : static_cast<int32_t>(found - variables.begin());
}
