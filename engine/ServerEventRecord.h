#pragma once

#include <cstddef>
#include <cstdint>

#include "base/FixedString.h"
#include "base/Flags.h"
#include "base/XVec3.h"
#include "engine/EventCode.h"
#include "engine/WorldLimits.h"

/// Says which of a record's fields the sender has filled, and what the client has found out about it.
enum class ServerEventFlag : uint32_t {
    HasParam = 0x2,
    HasText = 0x8,
    HitEntity = 0x200,  ///< The hit landed on the record's entity, so its mark goes there.
};
KAVLO_FLAGS(ServerEventFlag);
using ServerEventFlags = Flags<ServerEventFlag>;

/// One event from the server. What the fields mean depends on the code; nobody keeps a pointer to the record.
struct ServerEventRecord {
    int32_t GetOtherLow() const { return other & 0xFFFF; }
    int32_t GetOtherHigh() const { return other >> 16 & 0xFFFF; }
    void SetOtherHalves(uint16_t low, uint16_t high) { other = static_cast<int32_t>(uint32_t{high} << 16 | low); }

    int32_t entity = kNoEntity;  ///< Or the first plain integer: an amount, a flag, a command.
    EventCode code = EventCode::None;
    ServerEventFlags flags{};
    int32_t param = 0;
    XVec3 origin{};
    XVec3 start{};              ///< The second vector: where a shot began, a direction or a velocity.
    int32_t other = kNoEntity;  ///< A second entity, a sub-code, or two 16-bit halves.
    XString text;
    XVec3 normal{};  ///< The third vector: mostly the normal of the surface that was hit.
};

static_assert(sizeof(ServerEventRecord) == 188);
static_assert(offsetof(ServerEventRecord, origin) == 16 && offsetof(ServerEventRecord, other) == 40);
static_assert(offsetof(ServerEventRecord, text) == 44 && offsetof(ServerEventRecord, normal) == 176);

/// The `other` field of EventCode::PlayerScreen.
enum class ScreenEvent : int32_t {
    ShieldOn = 0,
    ShieldOff = 1,
    Ignored = 2,
    BloodSplash = 3,
    BerserkReady = 4,
    BerserkLost = 5,
    BerserkBegin = 6,
    BerserkEnd = 7,
    SniperReady = 8,
    SniperLost = 9,
    SniperBegin = 10,
    SniperEnd = 11,
    BerserkElapsed = 12,
    SniperElapsed = 13,
    ExperienceGained = 14,
};

/// The `entity` field of EventCode::SoundCommand.
enum class SampleAction : int32_t { Stop, Play, Load, Release };

/// The `entity` field of EventCode::MusicCommand.
enum class MusicAction : int32_t { Pause, Resume, Play, Stop };

/// The `param` field of EventCode::Fade, whose `other` holds the lengths of fade (low) and hold (high) in milliseconds.
enum class FadeFlag : uint32_t {
    Direction = 0x1,
    Running = 0x2,
    HoldAndReturn = 0x4,
    Holding = 0x8,
    KeepFadeLength = 0x10,
    KeepStartTime = 0x20,
    KeepHoldLength = 0x40,
};
KAVLO_FLAGS(FadeFlag);
using FadeFlags = Flags<FadeFlag>;

/// The `param` field of EventCode::MissionTimer.
enum class MissionTimerFlag : uint32_t {
    Shown = 0x2,
    SetTime = 0x4,  ///< `other` is the time in milliseconds.
};
KAVLO_FLAGS(MissionTimerFlag);
using MissionTimerFlags = Flags<MissionTimerFlag>;

/// The `other` field of EventCode::DeathMessage when nobody is to blame.
inline constexpr int32_t kNoKiller = 999;
