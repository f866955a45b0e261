#include "engine/Texture.h"

#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"

Texture& Texture::operator=(Texture&& other) noexcept {
    const TextureHandle taken = std::exchange(other.m_handle, kNoHandle);
    Release();
    m_handle = taken;
    return *this;
}

bool Texture::Load(const char* name) {
    // The new one first: the name may be the old texture's own, and the same picture need not be read again.
    const TextureHandle loaded = gm->pRenderer->LoadTexture(name);
    Release();
    m_handle = loaded;
    return IsLoaded();
}

void Texture::Release() {
    if (IsLoaded()) gm->pRenderer->ReleaseTexture(std::exchange(m_handle, kNoHandle));
}
