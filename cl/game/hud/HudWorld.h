/*
 * Gives the HUD access to the game through an interface, and makes itself known through the global
 * g_pHudWorld.
 */
#pragma once

#include "cl/hud/IHudWorld.h"

class CClEntManager;

/// Shows the game object and the effects to the HUD. It is the HUD's world for as long as it lives.
class HudWorld final : public IHudWorld {
public:
    // Only stores the reference and does not use the game yet.
    explicit HudWorld(CClEntManager& game) : m_Game(game) { g_pHudWorld = this; }
    // A copy would clear the global pointer on its destruction while the first object was still
    // alive.
    HudWorld(const HudWorld&) = delete;
    HudWorld& operator=(const HudWorld&) = delete;
    // Clears the pointer without looking whose it is, so two of these must not overlap in time.
    ~HudWorld() { g_pHudWorld = nullptr; }

    const PlayerState& GetPlayerState() const override;
    const PlayerState& GetPreviousPlayerState() const override;
    bool AreWeaponSlotsEnabled() const override;
    bool TakeButton(InputButton button) override;
    void SetWeaponOffset(const XVec3& offset) override;

    XVec3 GetViewOrigin() const override;
    XVec3 GetEyeOrigin() const override;
    float GetHeading() const override;
    std::optional<HudEntity> FindEntity(int32_t number) const override;
    XVec2 WorldToMap(const XVec3& point) const override;

    float GetHudHoldTime() const override;
    bool AreFinalCreditsRunning() const override;
    float GetCreditsEndTime() const override;

    float GetEffectFrameStep() const override;
    void SpawnScreenDrop() override;
    void ClearScreenDrops() override;

private:
    // Not owned; the game has to outlive this object.
    CClEntManager& m_Game;
};
