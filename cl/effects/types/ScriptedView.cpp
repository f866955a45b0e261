// How a level's script moves the first-person weapon and the camera.

#include "cl/effects/EffectKit.h"

namespace {

struct Blend {
    explicit Blend(EffectNode& node) : from(node.m_vDir), to(node.m_vOrigin) {}
    XVec3& from;
    XVec3& to;
};

/// Takes the weapon's offset to m_vOrigin over the age m_fParam. A second request turns the running blend its way.
class WeaponOffsetBlend final : public EffectType {
    void Init(EffectNode& node, const FxSpawnParams& params) override {
        m_Single.Claim(node);

        EffectNode& running = *m_Single.Running();
        running.m_fAge = 0.0f;
        // A negative duration counts as none. Kept negative, the node would look refused: its end would neither put
        // the offset on the target nor let a later blend run.
        running.m_fLifetime = Max(0.0f, params.m_fParam);
        Blend blend(running);
        blend.from = g_pEffectWorld->GetWeaponKick();
        blend.to = params.m_vOrigin;
    }

    bool Update(EffectNode& node) override {
        const Blend blend(node);
        g_pEffectWorld->GetWeaponKick() = Lerp(blend.from, blend.to, node.Progress());
        return true;
    }

    void Free(EffectNode& node) override {
        if (m_Single.Release(node)) g_pEffectWorld->GetWeaponKick() = Blend(node).to;
    }

    void Restore(EffectNode& node) override { m_Single.Restore(node); }

    SingleInstance m_Single;
};

/// An earthquake at m_vOrigin, as strong as m_vDir is long, that dies away in as many tenths as the variant says.
/// With a negative variant it is instead a rattle of the camera: for the age m_vOrigin.x, by up to m_vOrigin.y.
class CameraShake final : public EffectType {
    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = kUnlimitedLifetime;
        node.m_vOrigin = params.m_vOrigin;
        node.m_nVariant = params.m_nVariant;
        node.m_nUser = params.m_vDir.Length();
    }

    bool Update(EffectNode& node) override { return node.m_nVariant >= 0 ? Quake(node) : Rattle(node); }

    static bool Quake(const EffectNode& node) {
        constexpr float kRadius = 150000.0f;
        const float duration = static_cast<float>(node.m_nVariant) * 0.1f;
        if (node.m_nVariant == 0 || node.m_fAge > duration) return false;

        AddEarthquake(node.m_vOrigin, node.m_nUser * (1.0f - node.m_fAge / duration), kRadius);
        return true;
    }

    static bool Rattle(const EffectNode& node) {
        const float duration = node.m_vOrigin.x;
        const float amplitude = node.m_vOrigin.y * (1.0f - Square(g_pEffectWorld->GetViewForward().y));
        const XVec3 kick = RandomSignedVector() * amplitude;
        g_pEffectWorld->GetCameraShake(ShakeOf::ScriptedCamera) += kick;
        g_pEffectWorld->GetCameraShake(ShakeOf::Target) += kick;
        return node.m_fAge <= duration;
    }
};

}  // namespace

void AddScriptedView(EffectTable& table) {
    table.Add<WeaponOffsetBlend>(EffectId::WeaponOffsetBlend);
    table.Add<CameraShake>(EffectId::CameraShake);
}
