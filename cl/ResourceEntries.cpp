// The server's resources on their way to the engine. These entries work before start-up.

#include "base/Format.h"
#include "cl/Entries.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCvars.h"
#include "engine/IEngineLog.h"
#include "engine/IEngineResources.h"
#include "engine/IEngineScene.h"

namespace {

template <class... Args>
void Trace(std::string_view format, const Args&... args) {
    // By name, since the engine's variables are not looked up before start-up.
    if (gm->pCvars->GetInt("g_developer") != 0) gm->pLog->Printf(LogKind::Trace, "%s", va(format, args...));
}

}  // namespace

int32_t Client_ConfigString(int32_t index, const char* text) {
    Trace("configstring '%s'", text);
    return gm->pResources->SetConfigString(index, text);
}

ModelHandle Client_PrecacheModel(const char* name, int32_t serverId) {
    Trace("precachemodel 0x%08X %s", serverId, name);
    return gm->pResources->PrecacheModel(name, &serverId);
}

SampleHandle Client_PrecacheSound(const char* name, int32_t serverId) {
    Trace("precachesound %d %s", serverId, name);
    return gm->pResources->PrecacheSound(name, &serverId);
}

void Client_RemoveModel(InstanceHandle handle) {
    Trace("removemodel %d", handle);
    gm->pScene->DeleteInstance(handle);
}

void Client_RemoveSound(SampleHandle handle) {
    Trace("removesound %d", handle);
}
