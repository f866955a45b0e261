#pragma once

#include <cstdint>
#include <optional>

#include "base/XVec2.h"
#include "base/XVec3.h"
#include "engine/UserCommand.h"

struct PlayerState;

/// What the instruments need to know of an entity.
struct HudEntity {
    XVec3 origin{};
    float yaw = 0.0f;  ///< In degrees.
    bool inactive = false;
};

/// All that the HUD sees of the game object and of the effects. Times are the client timer's seconds.
class IHudWorld {
public:
    // The player.
    virtual const PlayerState& GetPlayerState() const = 0;
    virtual const PlayerState& GetPreviousPlayerState() const = 0;
    virtual bool AreWeaponSlotsEnabled() const = 0;
    /// Whether the button is held. If so, the game no longer sees it.
    virtual bool TakeButton(InputButton button) = 0;
    /// Moves the first-person weapon.
    virtual void SetWeaponOffset(const XVec3& offset) = 0;

    // The view.
    virtual XVec3 GetViewOrigin() const = 0;
    /// With sway and shake.
    virtual XVec3 GetEyeOrigin() const = 0;
    /// In degrees.
    virtual float GetHeading() const = 0;
    virtual std::optional<HudEntity> FindEntity(int32_t number) const = 0;
    /// The texture coordinates of a point on the level map's current layer.
    virtual XVec2 WorldToMap(const XVec3& point) const = 0;

    // What keeps the HUD off the screen.
    /// When the last cut-scene was last seen running.
    virtual float GetHudHoldTime() const = 0;
    virtual bool AreFinalCreditsRunning() const = 0;
    virtual float GetCreditsEndTime() const = 0;

    // Water on the screen.
    /// The seconds by which effects move in this frame.
    virtual float GetEffectFrameStep() const = 0;
    virtual void SpawnScreenDrop() = 0;
    virtual void ClearScreenDrops() = 0;

protected:
    ~IHudWorld() = default;
};

/// Set by the game object for as long as it lives. The HUD is older, and has no world until then.
inline IHudWorld* g_pHudWorld = nullptr;
