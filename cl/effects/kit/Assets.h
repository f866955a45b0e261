#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/Handles.h"

/// The entry of a table at an index that came from an event or a saved game; null when there is none.
template <class Table>
constexpr auto* LookUp(Table& table, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < std::size(table) ? &table[static_cast<size_t>(index)] : nullptr;
}

ModelHandle PrecacheEffectModel(const char* path);
TextureHandle LoadEffectTexture(const char* name);

/// A named resource of an effect type. It reads as its handle, which is kNoHandle until Precache has run. The engine
/// keeps what is loaded until it shuts down, so nothing is released.
template <int32_t (*Load)(const char*)>
class FxAsset {
public:
    constexpr FxAsset(const char* name) : m_name(name) {}

    void Precache() {
        m_handle = Load(m_name);
        m_bAsked = true;
    }

    /// The handle of a resource that nobody precaches: the first use loads it, and a failed load is not asked again.
    int32_t LoadOnce() {
        if (!m_bAsked) Precache();
        return m_handle;
    }

    operator int32_t() const { return m_handle; }
    /// As an integer, "none" would test true.
    explicit operator bool() const = delete;

private:
    const char* m_name;
    int32_t m_handle = kNoHandle;
    bool m_bAsked = false;
};

using FxModel = FxAsset<PrecacheEffectModel>;
using FxTexture = FxAsset<LoadEffectTexture>;

/// Resources of which a variant picks one. An index outside the table gives kNoHandle.
template <class Asset, size_t N>
class FxAssetTable {
public:
    template <class... Names>
    requires(sizeof...(Names) == N) constexpr FxAssetTable(const Names*... names) : m_assets{Asset(names)...} {}

    void Precache() {
        for (Asset& asset : m_assets) asset.Precache();
    }

    int32_t operator[](int32_t index) const {
        const Asset* asset = LookUp(m_assets, index);
        return asset ? *asset : kNoHandle;
    }

private:
    std::array<Asset, N> m_assets;
};

template <size_t N>
using FxModels = FxAssetTable<FxModel, N>;
template <size_t N>
using FxTextures = FxAssetTable<FxTexture, N>;

/// Precaches several resources, or tables of them, in the order given.
template <class... Assets>
void PrecacheAssets(Assets&... assets) {
    (assets.Precache(), ...);
}
