#pragma once

#include <cstdint>

#include "engine/Handles.h"

class ISoundSample;

// An entity plays its one-shot sounds on seven slots, which differ in what a new sound does to the one before it.
inline constexpr int32_t kSoundSlotCount = 7;
inline constexpr int32_t kBodySoundSlot = 0;     ///< A different sample cuts it off.
inline constexpr int32_t kWeaponSoundSlot = 1;   ///< Always cut off, except that the player's own shots overlap.
inline constexpr int32_t kPatientSoundSlot = 2;  ///< The new sound is dropped.
inline constexpr int32_t kSpeechSoundSlot = 4;   ///< It plays on; kNoHandle stops it.
inline constexpr int32_t kActionSoundSlot = 6;   ///< A different sample cuts it off; kNoHandle stops it.

/// Added to a slot's number: the sound starts unheard, unless it is the player's own.
inline constexpr int32_t kQuietSoundBit = 0x80;

struct SoundSlot {
    SampleHandle sample = kNoHandle;
    ChannelHandle channel = kNoChannel;
};

/// An entity's looping sound, and the fade of its volume. Times are the client timer's seconds.
struct LoopSound {
    ChannelHandle channel = kNoChannel;
    SampleHandle sample = kNoHandle;          ///< The one on the channel.
    SampleHandle overrideSample = kNoHandle;  ///< Played in place of the state's.
    float fadeStart = 0.0f;
    float fadeEnd = 0.0f;
    float fadeFrom = 0.0f;
    float fadeTo = 0.0f;
};

/// The distance from which a sample cannot be heard: its own, unless "cl_snd_forcedmaxdistance" sets one for all. A
/// sample that the mixer does not describe has none of its own, so it is heard nowhere unless the distance is forced.
float EffectiveMaxDistance(ISoundSample* sample);
