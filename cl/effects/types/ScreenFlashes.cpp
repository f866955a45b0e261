// What a blast does to the whole view: flashes, and the blur that comes with ringing ears.

#include "cl/core/Volumes.h"
#include "cl/effects/EffectKit.h"
#include "cl/effects/screen/VisionMode.h"

namespace {

class WhiteFlash final : public EffectType {
    void Init(EffectNode& node, const FxSpawnParams&) override { node.m_fLifetime = 0.5f; }

    bool Update(EffectNode& node) override {
        // The tint is queued anew in each update. Its strength falls evenly from 0.5 to 0, and is
        // 0.25 after a quarter of a second.
        g_pCLFX->m_TintQueue.Add(PackGrey(255, ColorByte((1.0f - node.Progress()) * 0.5f)));
        return true;
    }
};

/// A tint whose alpha rises with the cube of its progress or, with a variant, falls so.
class ColorFlash final : public EffectType {
    void Init(EffectNode& node, const FxSpawnParams& params) override {
        // This effect has no place in the world, so the request's origin carries the duration in
        // its x.
        node.m_fLifetime = params.m_vOrigin.x;
        node.m_nVariant = params.m_nVariant;
        node.m_nParam = params.m_nParam;
    }

    bool Update(EffectNode& node) override {
        const float strength = node.m_nVariant ? 1.0f - node.Progress() : node.Progress();
        // The cube keeps the tint faint for most of the time: at half strength it is only 0.125. A
        // rising flash therefore surges at its end, and a falling one drops quickly at its start.
        g_pCLFX->m_TintQueue.Add(WithAlpha(ParamColor(node.m_nParam), strength * strength * strength));
        return true;
    }
};

/// Blurs the picture and lets it clear. It keeps the look that it has replaced in handle 0 and the origin. The renderer
/// reads each of these variables in one form, and only that one is written.
class DeafeningBlur final : public EffectType {
    static constexpr int32_t kDeafening = 1;
    static constexpr float kBlurTime = 1.5f;
    static constexpr float kDeafeningTime = 7.0f;
    // A share of the lifetime: of 7 seconds, hearing starts to come back after 5.6.
    static constexpr float kHearingReturns = 0.8f;

    void Init(EffectNode& node, const FxSpawnParams& params) override {
        // The blur replaces the current look, so it gives way to any other look or screen mode,
        // unless the film look is switched on.
        const bool hasOtherLook = GetVisionLook() != kVisionPlain || g_pCLFX->GetScreenModes().Bits() != 0;
        if (hasOtherLook && !cl_fx_likefilm->intValue) return SingleInstance::Refuse(node);

        if (!m_Single.Claim(node)) {
            // Only one blur runs at a time. A second request is dropped, except that a deafening
            // one takes over the running node.
            if (params.m_nVariant == kDeafening) RestartAsDeafening(*m_Single.Running());
            return;
        }

        node.m_nVariant = params.m_nVariant;
        node.m_fLifetime = node.m_nVariant ? kDeafeningTime : kBlurTime;
        // The look and the three parameters must be saved before the next lines and Update
        // overwrite them, because Free puts them back.
        node.m_hHandles[0] = GetVisionLook();
        node.m_vOrigin = {r_pe_param1->floatValue, r_pe_param2->floatValue, r_pe_param3->floatValue};
        r_vision_mode->intValue = WithLook(kVisionBlur);
        if (node.m_nVariant != kDeafening) return;

        SetHearing(0.0f);
        gm->pSound->SetExclusiveMode(true);
        gm->pSound->PlaySample(g_pCLFX->m_Sounds.m_hDeafeningLoop, false);
    }

    bool Update(EffectNode& node) override {
        // If something else has reset the look to plain, or the death camera runs, the blur gives
        // up early.
        if (GetVisionLook() == kVisionPlain || g_pEffectWorld->IsDeathCameraRunning()) return false;

        const bool isDeaf = node.m_nVariant == kDeafening;
        const float progress = node.Progress();
        // The factor 5 is 1 / (1 - 0.8), so the volume runs from 0 to full over the last fifth: at
        // a progress of 0.9 it is 0.5. It has to change together with kHearingReturns.
        if (isDeaf && progress > kHearingReturns) SetHearing((progress - kHearingReturns) * 5.0f);

        // Half a cosine wave eases the strength from 1 down to nearly 0, passing 0.5 in the
        // middle.
        const float strength = 0.5f + 0.5f * std::cos(3.14f * progress);
        float blur = 0.0035f * strength;
        // The cap holds until the strength falls below 0.09, about four fifths of the way through,
        // and only then does the after-image fade.
        float afterImage = Min(10.0f * strength, node.m_fAge <= 0.1f ? 0.8f : 0.9f);
        if (cl_fx_likefilm->intValue) {
            blur = Max(blur, 0.003f);
            afterImage = Max(afterImage, 0.25f);
        }
        r_pe_param1->floatValue = blur;
        r_pe_param2->floatValue = isDeaf ? afterImage : 0.0f;
        r_pe_param3->intValue = 0;
        return true;
    }

    void Free(EffectNode& node) override {
        // A node that does not hold the single place has saved nothing, so it must not restore
        // anything.
        if (!m_Single.Release(node)) return;

        r_vision_mode->intValue = WithLook(node.m_hHandles[0]);
        r_pe_param1->floatValue = node.m_vOrigin.x;
        r_pe_param2->floatValue = node.m_vOrigin.y;
        r_pe_param3->floatValue = node.m_vOrigin.z;
        if (node.m_nVariant != kDeafening) return;

        gm->pSound->StopSample(g_pCLFX->m_Sounds.m_hDeafeningLoop);
        // The effect can end before the volume has climbed back, so the volumes are applied
        // afresh.
        ApplyVolumes();
        gm->pSound->SetExclusiveMode(false);
    }

    void Restore(EffectNode& node) override { m_Single.Restore(node); }

    // The saved look and parameters stay as they are. Reading them again now would store the blur
    // itself as the look to return to.
    static void RestartAsDeafening(EffectNode& node) {
        node.m_fAge = 0.0f;
        node.m_fLifetime = kDeafeningTime;
        node.m_nVariant = kDeafening;
        SetHearing(0.0f);
    }

    /// The music plays on.
    static void SetHearing(float share) {
        gm->pSound->SetVolumes(share * cl_vol_snd->floatValue, cl_vol_stream->floatValue);
    }

    // Takes the current look out of the mode and puts the new one in, so the mode's other bits
    // survive. With a mode of 0x12 and a current look of 0x2, a new look of 0x1 gives 0x11.
    static int32_t WithLook(int32_t look) { return (r_vision_mode->intValue - GetVisionLook()) | look; }

    SingleInstance m_Single;
};

}  // namespace

void AddScreenFlashes(EffectTable& table) {
    table.Add<WhiteFlash>(EffectId::WhiteFlash);
    table.Add<ColorFlash>(EffectId::ColorFlash);
    table.Add<DeafeningBlur>(EffectId::DeafeningBlur);
}
