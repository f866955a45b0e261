// The burning fuse of the first-person weapon, which is spawned anew in every frame.

#include "cl/core/ClientGlobals.h"
#include "cl/effects/EffectKit.h"
#include "cl/effects/weapons/WeaponTags.h"
#include "engine/CSysTimer.h"

namespace {

/// A jet of twelve sprites that fades away from its start, whatever the colour's own alpha is.
void DrawSpriteFan(TextureHandle texture, const XVec3& start, const XVec3& direction, float size, uint32_t color) {
    constexpr int kCount = 12;
    // Widened from a float, which puts every third alpha just below its round value.
    constexpr double kFadeStep = 1.0f / kCount;

    // The gap grows with the sprite size, so the fan keeps its proportions: at size 2.5 the
    // sprites sit 12.5 apart and the last one is 137.5 times the direction away.
    const float spacing = 5.0f * size;
    float distance = 0.0f;
    for (int index = 0; index < kCount; ++index, distance += spacing) {
        // Index 0 gets alpha 200, index 3 gets 149 instead of 150 because of the widened step, and
        // index 11 gets 16, so even the last sprite still shows.
        const int alpha = Truncate((1.0 - index * kFadeStep) * 200.0);
        DrawGlow(texture, start + direction * distance, size, WithAlphaByte(color, alpha));
    }
}

// Unlike the fan, the row keeps the alpha of the given colour for all its sprites.
void DrawSpriteRow(TextureHandle texture, const XVec3& start, const XVec3& direction, float size, uint32_t color) {
    for (const float distance : {0.0f, 10.0f, 20.0f, 30.0f}) {
        DrawGlow(texture, start + direction * (distance * size), size, color);
    }
}

class FuseSparks final : public EffectType {
    void Precache() override { PrecacheAssets(m_Jet, m_Flare); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        EffectSlot_InitHolder(node, params);
        // Update returns false on its first call, and that is what ends the node, not this
        // lifetime.
        node.m_fLifetime = kLongestOwnedLifetime;
        node.m_nVariant = params.m_nVariant;
        node.Texture(0) = m_Jet;
        node.Texture(1) = m_Flare;
    }

    bool Update(EffectNode& node) override {
        if (IsFirstPerson(node.m_pOwner)) Draw(node);
        return false;
    }

    static void Draw(const EffectNode& node) {
        const std::optional<WeaponTagTransform> fuse = GetWeaponTagTransform(node.m_pOwner, "tag_zapal");
        if (!fuse) return;

        // A node sees only one update, so the flicker has to come from the global clock; the
        // node's own age could not carry it from frame to frame.
        const float now = g_pTimer->GetTime();
        // The product of two sines stays between -1 and 1, which holds the size between 2 and 3
        // and the brightness factor below between 0.8 and 1.
        const float size = 2.5f + 0.5f * std::sin(50.0f * now) * std::sin(60.0f * now);
        const uint32_t color = ScaleColor(0xFF1E1E3C, 0.9f + 0.1f * std::sin(80.0f * now) * std::sin(100.0f * now));
        const XVec3 position = fuse->effect.GetTranslation();
        DrawSpriteFan(node.Texture(0), position, fuse->effect.Row(0), size, color);
        // A shorter core over the same start. The colour has no alpha byte of its own, which works
        // only because DrawSpriteFan puts one in.
        DrawSpriteFan(node.Texture(0), position, fuse->effect.Row(0), 0.4f * size, 0x303030);
        DrawGlow(node.Texture(1), position, 15.0f, color);

        const std::optional<WeaponTagTransform> muzzle = GetWeaponTagTransform(node.m_pOwner, kMuzzleTag);
        // The fuse is already drawn here, so a weapon without this tag loses just the row of
        // glows.
        if (!muzzle) return;
        const XMatrix& frame = muzzle->effect;
        // The row starts 200 behind the muzzle along the first axis. At size 2.5 its last sprite
        // lies 30 * 7.5 = 225 further on, so it ends 25 beyond the muzzle.
        const XVec3 glow = frame.GetTranslation() - frame.Row(0) * 200.0f - frame.Row(1) * 30.0f;
        DrawSpriteRow(node.Texture(0), glow, frame.Row(0), 3.0f * size, 0xFF1E1E3F);
    }

    FxTexture m_Jet{"textures/sfx/lflare"};
    FxTexture m_Flare{"textures/sfx/flare"};
};

}  // namespace

void AddFuseSparks(EffectTable& table) {
    table.Add<FuseSparks>(EffectId::FuseSparks);
}
