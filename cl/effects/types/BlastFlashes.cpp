// What a blast does to the light and to the player's sight.

#include "cl/effects/EffectKit.h"
#include "cl/effects/screen/VisionMode.h"

namespace {

/// Blurs the picture for a moment, unless another look has it. The renderer reads each of these variables in one form,
/// and only that one is written. The node keeps the values to put back: the mode as its variant, the rest in `m_vAux`.
class BlastVisionPulse final : public EffectType {
    static constexpr float kRiseTime = 0.2f;

    void Init(EffectNode& node, const FxSpawnParams&) override {
        const bool hasOtherLook = GetVisionLook() != kVisionPlain || !g_pCLFX->GetScreenModes().IsEmpty();
        if (hasOtherLook && !cl_fx_likefilm->intValue) return SingleInstance::Refuse(node);
        if (!m_Single.Claim(node)) return;

        node.m_fLifetime = 1.0f;
        node.m_nVariant = r_vision_mode->intValue;
        node.m_vAux = {r_pe_param1->floatValue, r_pe_param2->floatValue, r_pe_param3->floatValue};
        r_vision_mode->intValue = kVisionBlur;
        r_pe_param1->floatValue = 0.0f;
        r_pe_param2->floatValue = 0.5f;
    }

    bool Update(EffectNode& node) override {
        if (GetVisionLook() == kVisionPlain || g_pEffectWorld->IsDeathCameraRunning()) return false;

        const float progress = node.Progress();
        const bool isRising = progress < kRiseTime;
        // Up to full strength by a fifth of the way, and down to none by the end.
        const float strength = isRising ? 5.0f * progress : 1.0f - Square((progress - kRiseTime) * 1.25f);
        r_pe_param1->floatValue = (isRising ? 0.002f : 0.004f) * strength;
        r_pe_param2->floatValue = 0.3f * strength;
        r_pe_param3->intValue = 1;
        return true;
    }

    void Free(EffectNode& node) override {
        if (!m_Single.Release(node)) return;

        r_pe_param1->floatValue = node.m_vAux.x;
        r_pe_param2->floatValue = node.m_vAux.y;
        r_pe_param3->floatValue = node.m_vAux.z;
        r_vision_mode->intValue = node.m_nVariant;
    }

    void Restore(EffectNode& node) override { m_Single.Restore(node); }

    SingleInstance m_Single;
};

/// The direction is the light's colour, and `m_vAux` its lifetime, first radius and last radius.
class FadingLight final : public EffectType {
    void Init(EffectNode& node, const FxSpawnParams& params) override {
        node.m_fLifetime = params.m_vAux.x;
        node.m_vOrigin = params.m_vOrigin;
        node.m_vDir = params.m_vDir;
        node.m_vAux = params.m_vAux;
    }

    bool Update(EffectNode& node) override {
        // By the reciprocal of the lifetime, which can differ from a division in the last bit.
        const float progress = node.m_fAge * (1.0f / node.m_fLifetime);
        AddFlashLight(node.m_vOrigin, node.m_vDir * (1.0f - progress), Lerp(node.m_vAux.y, node.m_vAux.z, progress));
        return true;
    }
};

}  // namespace

void AddBlastFlashes(EffectTable& table) {
    table.Add<BlastVisionPulse>(EffectId::BlastVisionPulse);
    table.Add<FadingLight>(EffectId::FadingLight);
}
