#include "host/services/Sample.h"

namespace host {

void Sample::SetParams(const float& newMaxDist, const float& newMinDist, const float& newMonoDist,
                       const float& newEaxFactor, const float& newVolume, const int32_t& newFlags) {
    maxDist = newMaxDist;
    minDist = newMinDist;
    monoDist = newMonoDist;
    eaxFactor = newEaxFactor;
    volume = newVolume;
    flags = newFlags;
}

const char* Sample::GetWaveName(int32_t index) {
    return index >= 0 && index < GetWaveCount() ? waves[static_cast<size_t>(index)].c_str() : "";
}

}  // namespace host
