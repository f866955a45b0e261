/*
 * Starts, fades, places and stops the looping sound of one entity according to its distance from
 * the listener. UpdateLoopSound first brings the channel in line with the wanted sample, then
 * fades it in or out, and finally passes volume and position to the mixer if the channel plays.
 * The fade kept in the entity links one frame to the next: a loop going out of earshot is faded
 * first and stopped in a later call.
 */
#include "cl/game/audio/LoopSounds.h"

#include "base/Color.h"
#include "cl/core/ScreenTextPrinter.h"
#include "cl/core/Variables.h"
#include "cl/game/CClEntManager.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"
#include "engine/ISoundSample.h"

namespace {

/// The value of "cl_snd_compensatemode" that draws close sounds to a point ahead of the listener.
constexpr int32_t kCompensateAhead = 2;
// A share of the sample's minimum distance, below which the source is placed right at the focus.
constexpr float kMinCompensation = 0.1f;

constexpr XVec3 kMarkerExtent{100.0f, 100.0f, 100.0f};
constexpr uint32_t kFocusColor = 0xffff0000;
constexpr uint32_t kTruePlaceColor = 0xffff00ff;
constexpr uint32_t kSilentColor = 0xff00ff00;

void DrawMarker(const XVec3& place, uint32_t color) {
    gm->pRenderer->DrawBox({place - kMarkerExtent, place + kMarkerExtent}, color);
}

void DrawLoop(const CClEnt& entity, ISoundSample* sample, const XVec3& place, uint32_t color) {
    DrawMarker(place, color);
    if (!sample) return;
    gm->pRenderer->DrawSphere(place, sample->GetMinDist(), color);
    const uint32_t previousColor = g_pScreenText->SetColor(color);
    g_pScreenText->PrintfWorld(place.x, place.y, place.z, "vol: %.2f of %.2f (%08X)", entity.GetLoopVolume(),
                               sample->GetVolume(), entity.m_Loop.channel);
    g_pScreenText->SetColor(previousColor);
}

void LogSwitch(const char* verb, const CClEnt& entity) {
    if (cl_snd_checkduplicatehandles->intValue == 0) return;
    gm->DPrintf("%s sound %08X for entity %d", verb, entity.m_Loop.channel, entity.hostState.number);
}

/// A loop follows the state's sample unless another is set over it; the sample editor's reload makes every channel
/// anew.
void RenewChannel(CClEnt& entity, bool reload) {
    const SampleHandle wanted = entity.current.loopSound;
    // An override sample keeps the channel from following the state. Once it is gone, a difference
    // between the two samples brings the wanted one back here.
    if (wanted != entity.m_Loop.sample && entity.m_Loop.overrideSample == kNoHandle) {
        entity.ReleaseLoopChannel();
        if (wanted != kNoHandle) entity.CreateLoopChannel();
    }
    if (reload) {
        entity.ReleaseLoopChannel();
        entity.CreateLoopChannel();
    }
}

bool IsPlaying(const CClEnt& entity) {
    return gm->pSound->IsChannelPlaying(entity.m_Loop.channel);
}

void FadeOut(CClEnt& entity, bool playing) {
    // A fade under way is left to finish; starting it anew in each frame would keep it from
    // getting anywhere.
    if (!playing || entity.IsLoopFading()) return;
    // The second stage: an earlier call started the fade to zero, and once that has run out the
    // channel can stop without a click.
    if (entity.GetLoopVolume() == 0.0f) {
        LogSwitch("Disabling", entity);
        entity.StopLoopSound();
    } else {
        entity.StartLoopFade(0.0f);
    }
}

void FadeIn(CClEnt& entity, bool playing) {
    if (!playing) {
        // The fade is set up before the sound starts, so the loop does not begin at a volume left
        // from before.
        entity.StartLoopFade(1.0f);
        LogSwitch("Enabling", entity);
        entity.StartLoopSound();
    } else if (entity.m_Loop.fadeTo == 0.0f && entity.IsLoopFading()) {
        entity.StartLoopFade(1.0f);
    }
}

/// Where a source is heard. A close one is drawn toward the listener, or it would jump from ear to ear in passing.
XVec3 Compensate(const ViewState& view, const XVec3& source, float distance, ISoundSample& sample) {
    const int32_t mode = cl_snd_compensatemode->intValue;
    const float minDistance = sample.GetMinDist();
    // From the minimum distance outward the true place is used, as it is when the mode is switched
    // off.
    if (mode <= 0 || distance >= minDistance) return source;
    if (distance < sample.GetMonoDist()) return view.m_vViewOrigin;

    XVec3 focus = view.m_vViewOrigin;
    if (mode == kCompensateAhead) focus += view.m_vViewForward * distance;
    if (cl_snd_drawsounds->intValue != 0) {
        DrawMarker(focus, kFocusColor);
        DrawMarker(source, kTruePlaceColor);
    }
    const float remoteness = distance / minDistance;
    // With a minimum distance of 200, a source 50 away has a remoteness of 0.25 and is heard a
    // quarter of the way from the focus to its true place. Nearer than 20, it is heard at the
    // focus itself.
    return remoteness < kMinCompensation ? focus : Lerp(focus, source, remoteness);
}

}  // namespace

void UpdateLoopSound(CClEntManager& game, CClEnt& entity) {
    RenewChannel(entity, game.m_EntityPass.m_bReloadLoopSounds);
    if (entity.m_Loop.sample == kNoHandle) return;

    const ViewState& view = game.m_View;
    XVec3 place = entity.m_vOrigin;
    // Measured to the entity's true origin, so drawing the sound closer cannot change whether it
    // is within earshot.
    const float distance = Distance(view.m_vViewOrigin, place);
    const bool wasPlaying = IsPlaying(entity);
    ISoundSample* sample = gm->pSound->GetSample(entity.m_Loop.sample);
    if (distance < EffectiveMaxDistance(sample)) {
        // Only a sample that the mixer describes has the distances that draw it close.
        if (sample) place = Compensate(view, place, distance, *sample);
        FadeIn(entity, wasPlaying);
    } else {
        FadeOut(entity, wasPlaying);
    }

    // Asked again, because the fade functions may just have started or stopped the channel.
    const bool playing = IsPlaying(entity);
    if (playing) {
        gm->pSound->SetChannelVolume(entity.m_Loop.channel, entity.GetLoopVolume());
        gm->pSound->SetChannelPosition(entity.m_Loop.channel, place, nullptr, &view.m_vPlayerVelocity);
        ++game.m_EntityPass.statistics.sounds;
    }
    if (cl_snd_drawsounds->intValue != 0) DrawLoop(entity, sample, place, playing ? kColorWhite : kSilentColor);
}
