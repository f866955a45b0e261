/*
 * Ties a toolkit image to an engine texture by loading it, giving it back and probing whether a
 * name can be loaded. Failure is folded into kNoHandle, the one value that the loaded test knows.
 */
#include "cl/Quib/SpecificFiles/QXImage.h"

#include <utility>

#include "Quib/GUIShared/Toolkit.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"

namespace {

/// kNoHandle for a texture that the engine could not load.
TextureHandle LoadEngineTexture(const char* name) {
    const TextureHandle texture = gm->pRenderer->LoadTexture(name, 0, -1);
    return texture == 0 ? kNoHandle : texture;
}

}  // namespace

int CQXImage::LoadFromFile() {
    // The old texture goes first, so an empty name or a failed load leaves the image without one.
    Release();
    if (file_name.IsEmpty()) return 0;
    m_texture = LoadEngineTexture(file_name.c_str());
    if (IsLoaded()) return 0;
    ReportToolkitError("CImage::LoadFromFile( '%s' ) - load failure", file_name.c_str());
    return -1;
}

void CQXImage::Release() {
    if (IsLoaded()) gm->pRenderer->ReleaseTexture(std::exchange(m_texture, kNoHandle));
}

int CQXImage::CanLoad(const char* name) {
    if (!name) return -1;
    // The probe's reference is given back at once, and the image's own texture stays untouched.
    const TextureHandle texture = LoadEngineTexture(name);
    if (texture == kNoHandle) return -1;
    gm->pRenderer->ReleaseTexture(texture);
    return 0;
}
