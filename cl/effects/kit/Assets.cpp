/*
 * Passes names to the engine's loaders, in the form that FxAsset takes as its template argument.
 */
#include "cl/effects/kit/Assets.h"

#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"
#include "engine/IEngineResources.h"

ModelHandle PrecacheEffectModel(const char* path) {
    return gm->pResources->PrecacheModel(path);
}

TextureHandle LoadEffectTexture(const char* name) {
    return gm->pRenderer->LoadTexture(name);
}
