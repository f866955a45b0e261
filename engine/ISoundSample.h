#pragma once

#include <cstdint>

/// A loaded sound with the values of its description file. The engine owns it; the order of the operations is fixed.
class ISoundSample {
public:
    /// The bits of the flag word of SetParams.
    static constexpr int32_t kFlag1 = 1;
    static constexpr int32_t kFlag2 = 2;

    /// The distance from which the sound cannot be heard.
    virtual float GetMaxDist() = 0;
    /// The distance up to which it has its full volume.
    virtual float GetMinDist() = 0;
    /// The distance up to which it is heard at the listener's own place.
    virtual float GetMonoDist() = 0;
    virtual float GetEaxFactor() = 0;
    virtual float GetVolume() = 0;
    virtual bool GetFlag1() = 0;
    virtual bool GetFlag2() = 0;
    /// Ranks the sample among the weapon sounds that compete for a channel.
    virtual int32_t GetLoudness() = 0;

    /// Channels that already play keep the old values.
    virtual void SetParams(const float& maxDist, const float& minDist, const float& monoDist, const float& eaxFactor,
                           const float& volume, const int32_t& flags) = 0;

    /// The wave files that the sample chooses from.
    virtual int32_t GetWaveCount() = 0;
    virtual const char* GetWaveName(int32_t index) = 0;

protected:
    ~ISoundSample() = default;
};
