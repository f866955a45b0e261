#pragma once

#include "Quib/RendererWrapper/Image.h"
#include "engine/Texture.h"

/// A toolkit image that is a texture of the engine.
class CQXImage : public CImage {
public:
    static constexpr int kNoId = -1;

    explicit CQXImage(int id = kNoId) : CImage(id) {}

    /// An empty name holds no texture and is no failure.
    int LoadFromFile() override;
    void Release() override { m_texture.Release(); }
    bool IsLoaded() const override { return m_texture.IsLoaded(); }
    int CanLoad(const char* name) override;

    TextureHandle GetTexture() const { return m_texture; }

private:
    Texture m_texture;
};
