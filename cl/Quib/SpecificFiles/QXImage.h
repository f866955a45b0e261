#pragma once

#include "Quib/RendererWrapper/Image.h"
#include "engine/Handles.h"

/// A toolkit image that is a texture of the engine. It holds one reference to the texture while it is loaded.
///
/// An engine may answer 0 for a texture that it cannot load, so the image takes 0, like kNoHandle, as a failure: it is
/// neither drawn nor released.
class CQXImage : public CImage {
public:
    static constexpr int kNoId = -1;

    explicit CQXImage(int id = kNoId) : CImage(id) {}
    ~CQXImage() override { Release(); }

    /// An empty name holds no texture and is no failure.
    int LoadFromFile() override;
    void Release() override;
    bool IsLoaded() const override { return m_texture != kNoHandle; }
    int CanLoad(const char* name) override;

    TextureHandle GetTexture() const { return m_texture; }

private:
    TextureHandle m_texture = kNoHandle;
};
