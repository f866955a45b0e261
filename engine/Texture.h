#pragma once

#include <utility>

#include "engine/Handles.h"

/// One reference to a texture of the renderer, released when this object goes. It reads as the handle, which is
/// kNoHandle while nothing is loaded. Not for statics: the renderer may be gone by the time those are destroyed.
class Texture {
public:
    Texture() = default;
    explicit Texture(const char* name) { Load(name); }
    ~Texture() { Release(); }

    Texture(Texture&& other) noexcept : m_handle(std::exchange(other.m_handle, kNoHandle)) {}
    Texture& operator=(Texture&& other) noexcept;

    /// Replaces the texture. False, and nothing held, when the new one cannot be loaded.
    bool Load(const char* name);
    void Release();

    bool IsLoaded() const { return m_handle != kNoHandle; }
    TextureHandle Handle() const { return m_handle; }
    operator TextureHandle() const { return m_handle; }
    /// As an integer, "none" would test true.
    explicit operator bool() const = delete;

private:
    TextureHandle m_handle = kNoHandle;
};
