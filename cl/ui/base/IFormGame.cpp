/*
 * Looks a configuration variable up in two sections, where even an empty client value hides the
 * server's.
 */
#include "cl/ui/base/IFormGame.h"

#include "engine/CClEntManagerBase.h"

const char* IFormGame::FindConfigValue(const char* name) {
    const char* value = FindGameConfigVar(ConfigSection::Client, name);
    return value ? value : FindGameConfigVar(ConfigSection::Server, name);
}
