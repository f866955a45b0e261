#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ISoundSample.h"

namespace host {

/// A sound that has a name, a length and the values of a description, but no wave.
class Sample final : public ISoundSample {
public:
    explicit Sample(std::string sampleName) : name(std::move(sampleName)), waves{name + ".wav"} {}

    float GetMaxDist() override { return maxDist; }
    float GetMinDist() override { return minDist; }
    float GetMonoDist() override { return monoDist; }
    float GetEaxFactor() override { return eaxFactor; }
    float GetVolume() override { return volume; }
    bool GetFlag1() override { return (flags & kFlag1) != 0; }
    bool GetFlag2() override { return (flags & kFlag2) != 0; }
    int32_t GetLoudness() override { return loudness; }
    void SetParams(const float& newMaxDist, const float& newMinDist, const float& newMonoDist,
                   const float& newEaxFactor, const float& newVolume, const int32_t& newFlags) override;
    int32_t GetWaveCount() override { return static_cast<int32_t>(waves.size()); }
    const char* GetWaveName(int32_t index) override;

    /// Takes the values and waves of a description file ("XSAMPLE 1.0"); keys that it does not know are passed over.
    /// A wave outside the game's folder is left out, and `refuse` hears what is said of it with the file's `path`.
    void ReadDescription(std::string_view text, std::string_view path = {},
                         const std::function<void(const std::string& message)>& refuse = {});

    std::string name;
    std::vector<std::string> waves;
    float length = 1.0f;  ///< Seconds.
    float maxDist = 30000.0f;
    float minDist = 2000.0f;
    float monoDist = 0.0f;
    float eaxFactor = 1.0f;
    float volume = 1.0f;
    int32_t flags = 0;
    int32_t loudness = 0;
};

}  // namespace host
