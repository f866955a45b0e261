#pragma once

#include <array>
#include <cstddef>

#include "base/XVec3.h"
#include "engine/Handles.h"

/// The sounds that effects play, by their place in the table.
enum class EffectSound {
    BrassBounce,
    GrenadeFire,
    GrenadeFireGround,
    TankBoom,
    Tank,
    GlassHole,
    GlassBreak,
    BigExplosion,
    Steam,
    Tornado,
    SmallSplash,
    FirstHeadshot,
    ThirdHeadshot,
    ThirdKnifeHit,
    FlaskSplash,
    MonitorSplash,
    BodySplash,
    BigSplash,
    FlyBy,
    Dart,
    Count,
};

/// The samples of the effects. Each handle is kNoHandle until the level's sounds are precached.
class EffectSounds {
public:
    EffectSounds() { m_hSounds.fill(kNoHandle); }

    void Precache();
    /// Unloads the deafening and the sniper loop, which also silences them.
    void ReleaseLoops();

    SampleHandle operator[](EffectSound sound) const { return m_hSounds[static_cast<size_t>(sound)]; }
    /// Plays a sound once at a point of the world.
    ChannelHandle PlayAt(EffectSound sound, const XVec3& position, float volume = 1.0f) const;

    SampleHandle m_hDeafeningLoop = kNoHandle;
    SampleHandle m_hSniperLoop = kNoHandle;
    SampleHandle m_hSniperStart = kNoHandle;
    SampleHandle m_hSniperEnd = kNoHandle;
    SampleHandle m_hPowerUpLoop = kNoHandle;
    /// A slot that nothing loads: played on an entity's channel, it stops what plays there.
    SampleHandle m_hSpare = kNoHandle;

private:
    std::array<SampleHandle, static_cast<size_t>(EffectSound::Count)> m_hSounds;
};
