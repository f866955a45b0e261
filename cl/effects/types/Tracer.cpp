// The bright streak of a bullet.

#include "cl/core/ClientGlobals.h"
#include "cl/effects/EffectKit.h"
#include "cl/effects/weapons/WeaponTags.h"
#include "engine/CSysTimer.h"

namespace {

struct Bullet {
    explicit Bullet(EffectNode& node)
        : tail(node.m_vOrigin),
          direction(node.m_vDir),
          halfWidth(node.m_vAux.x),
          length(node.m_vAux.y),
          speed(node.m_vAux.z),
          push(node.m_fParam),
          spread(node.m_vAux2),
          remaining(node.m_nUser),
          isOwnShot(node.m_nVariant) {}

    /// Aims along the path, off it by the spread. A bullet that is pushed starts further on.
    void Launch(const XVec3& start, const XVec3& path) {
        direction = (path + spread).Normalized();
        const XVec3 headStart = direction * push * std::abs(Dot(direction, spread));
        tail = start + headStart;
        remaining = path.Length() - headStart.Length();
    }

    XVec3& tail;
    XVec3& direction;  ///< While the node has an owner, the point aimed at.
    const float halfWidth;
    const float length;
    const float speed;
    const float push;
    const XVec3 spread;
    float& remaining;  ///< From the tail to the target.
    int32_t& isOwnShot;
};

/// It flies from m_vOrigin along m_vDir or, with an owner, from that entity's muzzle to m_vOrigin. The variant of the
/// request is its lifetime in tenths.
class Tracer final : public EffectType {
    static constexpr float kSlowMotionFactor = 0.33f;

    void Precache() override { PrecacheAssets(m_Streak, m_Haze); }

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = static_cast<float>(params.m_nVariant) * 0.1f;
        node.m_pOwner = params.m_pOwner;
        node.m_vAux = params.m_vAux;
        node.m_fParam = params.m_fParam;
        node.m_vAux2 = params.m_vAux2;
        node.Texture(0) = m_Streak;
        node.Texture(1) = m_Haze;

        Bullet bullet(node);
        bullet.isOwnShot = IsFirstPerson(node.m_pOwner);
        if (node.m_pOwner) {
            bullet.direction = params.m_vOrigin;
        } else {
            bullet.Launch(params.m_vOrigin, params.m_vDir);
        }
    }

    bool Update(EffectNode& node) override {
        Bullet bullet(node);
        // The weapon is in its place only now, when the frame's entities have been added.
        if (const CClEnt* owner = std::exchange(node.m_pOwner, nullptr)) {
            const std::optional<WeaponTagTransform> muzzle = GetWeaponTagTransform(owner, kMuzzleTag);
            const XVec3 start = muzzle ? muzzle->tag.GetTranslation() : owner->m_vOrigin;
            bullet.Launch(start, bullet.direction - start);
        }
        if (bullet.remaining < bullet.length) return false;

        float step = EffectFrameStep();
        float brightness = 1.0f;
        if (const float timeScale = g_pTimer->GetEffectiveScale(); timeScale < 1.0f && !bullet.isOwnShot) {
            // The manager has aged it by the whole step, of which it keeps a third.
            node.m_fAge = node.m_fAge - step + kSlowMotionFactor * step;
            step = kSlowMotionFactor * step;
            const float clearness = Saturate(2.0f * (timeScale - 0.5f));
            DrawHeatHaze(node, bullet, clearness);
            brightness = 0.75f + 0.25f * clearness;
        }
        DrawStreak(node, bullet, brightness);

        bullet.tail += bullet.direction * bullet.speed * step;
        bullet.remaining -= bullet.speed * step;
        return true;
    }

    static void DrawStreak(const EffectNode& node, const Bullet& bullet, float brightness) {
        const XVec3 axis = bullet.direction * bullet.length;
        const uint32_t color = PackUniform(Truncate(128.0f * brightness));
        const StreakSides sides = CrossedStreakSides(axis, bullet.halfWidth);
        // The fly-by sound follows the first quad's edge at -side, from the head back to the tail.
        const QuadCorners first = StreakQuad(bullet.tail, axis, sides.first, color);
        DrawQuad3D(node.Texture(0), first);
        g_pCLFX->PlayFlyBySound(g_pEffectWorld->GetPlayerState(), first.corners[0].position, first.corners[1].position);
        DrawQuad3D(node.Texture(0), StreakQuad(bullet.tail, axis, sides.second, color));
    }

    /// A cone of shimmering air that narrows towards the head, and fades as the time scale comes back to 1. Each
    /// number is worked out factor by factor from the sprite's index, as a tenth of the way would round otherwise.
    static void DrawHeatHaze(const EffectNode& node, const Bullet& bullet, float clearness) {
        constexpr int kSpriteCount = 10;
        const float haze = 255.0f * (1.0f - clearness);
        for (int index = 0; index < kSpriteCount; ++index) {
            const auto i = static_cast<float>(index);
            const XVec3 position = bullet.tail + bullet.direction * (0.1f * bullet.length * i);
            const float size = bullet.halfWidth * (30.0f - 1.5f * i);
            DrawSprite({.texture = node.Texture(1),
                        .position = position,
                        .size = {size, size},
                        .color = PackGrey(Truncate(haze * (0.2f + 0.3f * std::sin(0.1f * kPi * i))),
                                          Truncate(haze * (0.01f + 0.01f * std::cos(0.05f * kPi * i)))),
                        .rotation = 360.0f * (0.05f * node.m_fAge + 0.1f * i + 0.000001f * position.x),
                        .mode = SpriteMode::Distort});
        }
    }

    FxTexture m_Streak{"textures/sfx/tracer"};
    FxTexture m_Haze{"textures/sfx/thermo_sprite"};
};

}  // namespace

void AddTracer(EffectTable& table) {
    table.Add<Tracer>(EffectId::Tracer);
}
