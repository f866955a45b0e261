#pragma once

#include <cstdint>

/// Nothing muffles the sound.
inline constexpr int32_t kNoObstacle = -1;

/// The kinds of obstacle that muffle a sound from another room. An entry of the list is also the handle that the sound
/// system takes.
class IObstacleList {
public:
    /// Replaces the list with that of a file.
    virtual void Load(const char* path) = 0;
    virtual int32_t First() = 0;
    virtual int32_t Next(int32_t obstacle) = 0;
    /// What follows the last entry. Always kNoObstacle: the client stores the one and compares with the other.
    virtual int32_t End() = 0;
    /// May be null.
    virtual const char* GetName(int32_t obstacle) = 0;
    /// The factor for the volume of a sound behind the obstacle.
    virtual float GetAttenuation(int32_t obstacle) = 0;

protected:
    ~IObstacleList() = default;
};
