/*
 * Applies server events to elements of the HUD: texts, crosshair, mission timer, torpedo sprites,
 * the stub and hit counters. Most functions write straight to the HUD and keep nothing. The
 * mission timer and the torpedoes also store state in the entity manager's m_Hud. The two torpedo
 * functions work as a pair: SetTorpedoState remembers the tube that loads, and SetTorpedoReadiness
 * later shows it as ready and forgets it.
 */
#include "cl/game/events/HudEvents.h"

#include "base/Text.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/game/CClEntManager.h"
#include "cl/hud/CHUD.h"
#include "cl/hud/instruments/CHUDCrosshair.h"
#include "engine/EngineInterface.h"
#include "engine/ServerEventRecord.h"

namespace {

// Indexed by the event's param field, so the order is part of what the server and client agree on.
constexpr const char* kUseHintKeys[] = {"SYS_technics_use",    "SYS_item_use",         "SYS_object_use",
                                        "SYS_bomb_use",        "SYS_special_message1", "SYS_special_message2",
                                        "SYS_special_message3"};

constexpr int kTorpedoReadyFrame = 0;
constexpr int kTorpedoLoadingFrame = 3;

// Values as they arrive in the event: 0 to 2 are commands, and from 3 on the number selects a
// mode.
enum StubCommand { kDisableStub, kEnableStub, kResetStub, kFirstStubMode };
enum HitKind { kHeadshot, kKnifeHit };

/// Some events carry two bytes in their first integer.
struct BytePair {
    // 0x0203 gives low 3 and high 2. The masks keep both within 0 to 255, even for a negative
    // integer.
    explicit BytePair(int32_t packed) : low(packed & 0xFF), high(packed >> 8 & 0xFF) {}

    int low;
    int high;
};

}  // namespace

void SetEntityInfo(CClEntManager& game, const ServerEventRecord& event) {
    // For an unknown entity the name on screen stays as it was.
    if (!game.EntityExists(event.entity)) return gm->DPrintf("SetEntityInfo : entity %d does not exists", event.entity);
    HUD()->SetElementText(game.m_Hud.m_Controls.nameString, AnsiToWide(event.text));
}

void ShowUseHint(CClEntManager& game, const ServerEventRecord& event) {
    const auto* key = LookUp(kUseHintKeys, event.param);
    const bool shown = event.entity != 0;
    // Hiding needs no valid key. Showing with an unknown one leaves the current hint alone.
    if (shown && !key) return;

    const char16_t* text = shown ? game.ExpandBindMarkup(game.GetLocText(*key)) : u"";
    HUD()->SetElementText(game.m_Hud.m_Controls.technicsUseBack, text);
    HUD()->SetElementText(game.m_Hud.m_Controls.technicsUse, text);
}

void ShowPlaceAndTime(CClEntManager& game, const ServerEventRecord& event) {
    HUD()->SetElementText(game.m_Hud.m_Controls.placeAndTime, game.GetLocText(event.text.c_str()));
}

void ShowHelpText(CClEntManager& game, const ServerEventRecord& event) {
    HUD()->SetElementText(game.m_Hud.m_Controls.help, {});
    HUD()->SetElementText(game.m_Hud.m_Controls.help, game.GetLocText(event.text.c_str()));
}

void SetCrosshairSize(CClEntManager&, const ServerEventRecord& event) {
    // Read as unsigned, so the length can't come out negative.
    HUD()->GetCrosshair().barLength = static_cast<float>(static_cast<uint32_t>(event.entity));
}

void SetMissionTimer(CClEntManager& game, const ServerEventRecord& event) {
    HudState& state = game.m_Hud;
    // The flags are replaced by each event, but the time changes only with SetTime. It arrives in
    // milliseconds: 90000 becomes 90 seconds.
    state.m_nMissionTimerFlags = static_cast<MissionTimerFlag>(event.param);
    if (state.m_nMissionTimerFlags.Has(MissionTimerFlag::SetTime)) {
        state.m_fMissionTime = static_cast<float>(event.other) / 1000.0f;
    }
}

void SetTorpedoReadiness(CClEntManager& game, const ServerEventRecord& event) {
    HudState& state = game.m_Hud;
    HUD()->SetProgressValue(state.m_Controls.torpedoReady, event.entity, HudState::kTorpedoReady);

    const int* loading = LookUp(state.m_Controls.torpedoes, state.m_nTorpedoState);
    // The progress value is already set. The sprite changes only when a tube was remembered as
    // loading and the value has reached kTorpedoReady.
    if (!loading || static_cast<uint32_t>(event.entity) < HudState::kTorpedoReady) return;
    HUD()->SetSpriteShader(*loading, kTorpedoReadyFrame);
    state.m_nTorpedoState = HudState::kNoTorpedo;
}

void SetTorpedoState(CClEntManager& game, const ServerEventRecord& event) {
    const auto [tube, frame] = BytePair(event.entity);
    const int* element = LookUp(game.m_Hud.m_Controls.torpedoes, tube);
    if (!element) return;
    // Remembered for SetTorpedoReadiness. There is room for one tube, so a later one that starts
    // loading takes its place.
    if (frame == kTorpedoLoadingFrame) game.m_Hud.m_nTorpedoState = tube;
    HUD()->SetSpriteShader(*element, frame);
}

void DriveHudStub(CClEntManager&, const ServerEventRecord& event) {
    // 3 selects mode 0 and 5 selects mode 2. Below that, whatever is neither reset nor enable
    // switches the stub off.
    if (event.entity >= kFirstStubMode) {
        HUD()->SetStubMode(event.entity - kFirstStubMode);
    } else if (event.entity == kResetStub) {
        HUD()->ResetStub();
    } else {
        HUD()->SetStubEnabled(event.entity == kEnableStub);
    }
}

/// The event's origin is no point: y and z say where, from the emotion slot, the marks fly to.
void CountHit(CClEntManager& game, const ServerEventRecord& event) {
    // 0x0501 is a knife hit with a count of 5: the kind sits in the low byte, the count above it.
    const auto [kind, count] = BytePair(event.entity);
    if (kind != kHeadshot && kind != kKnifeHit) return;

    const EffectSound sound = kind == kHeadshot ? EffectSound::ThirdHeadshot : EffectSound::ThirdKnifeHit;
    gm->pSound->Play3D(g_pCLFX->m_Sounds[sound], &kZeroVector, SoundSpace::Flat);

    const HudControls& controls = game.m_Hud.m_Controls;
    HUD()->SetRepSpriteValues(kind == kHeadshot ? controls.headshotCounter : controls.knifeHitCounter, count,
                              HUD()->FindElement("emotion_slot"), {event.origin.y, event.origin.z});
}
