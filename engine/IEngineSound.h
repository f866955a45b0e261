#pragma once

#include <cstdint>

#include "base/XVec3.h"
#include "engine/Handles.h"

class ISoundSample;

/// Where a channel is heard.
enum class SoundSpace : uint32_t {
    Flat = 0x2,          ///< It has no position.
    World = 0x10000,     ///< At a point of the world.
    Listener = 0x10002,  ///< At an offset from the listener.
};

struct SoundStatistics {
    int32_t overall = 0;
    int32_t playing = 0;
    int32_t channels = 0;
};

/// The engine's mixer. It plays samples on positioned channels, samples by themselves, and one music stream.
/// Volumes run from 0 to 1. kNoHandle and kNoChannel are accepted everywhere.
class IEngineSound {
public:
    static constexpr int32_t kNoEAXPreset = -1;

    virtual void Init() = 0;
    virtual void Shutdown() = 0;
    /// False when the mixer keeps none.
    virtual bool GetStatistics(SoundStatistics& statistics) = 0;

    // The mix as a whole.
    virtual void SetVolumes(float effects, float stream) = 0;
    /// Channels quieter than this are not mixed.
    virtual void SetMinVolume(float volume) = 0;
    virtual void Set3DAlgorithm(int32_t algorithm) = 0;
    virtual void SetListener(const XVec3& position, const XVec3* velocity, const XVec3& forward, const XVec3& up) = 0;
    /// Brings the mix up to date with the listener and the channels. Too costly for every frame.
    virtual void Recalculate() = 0;
    /// Slows and muffles all sound: 1 is normal, and -1 takes the filter off.
    virtual void SetFilter(float factor) = 0;
    /// While set, the world falls back behind the stream and the samples that play by themselves.
    virtual void SetExclusiveMode(bool exclusive) = 0;
    virtual void PauseAll(bool pause) = 0;
    virtual void StopAll() = 0;
    /// Called when the player leaves play behind: at the end of the death camera and when a level is released.
    virtual void ResumeLevelSounds() = 0;
    /// The room acoustics of that name, or kNoEAXPreset.
    virtual int32_t FindEAXPreset(const char* name) = 0;
    virtual void SetEAXPreset(int32_t preset) = 0;

    // Samples.
    virtual SampleHandle LoadSample(const char* name) = 0;
    virtual void ReleaseSample(const char* name) = 0;
    /// The handle of a sample that is already loaded, or `fallback`.
    virtual SampleHandle FindSample(const char* name, SampleHandle fallback = kNoHandle) = 0;
    virtual bool IsSampleValid(SampleHandle sample) = 0;
    /// Null when the handle is no loaded sample's.
    virtual ISoundSample* GetSample(SampleHandle sample) = 0;

    // Samples that play by themselves, without a channel or a position.
    virtual void PlaySample(SampleHandle sample, bool loop) = 0;
    virtual void StopSample(SampleHandle sample) = 0;
    virtual bool IsSamplePlaying(SampleHandle sample) = 0;
    virtual void SetSampleVolume(SampleHandle sample, float volume) = 0;
    virtual void PlaySampleByName(const char* name, bool loop) = 0;
    virtual void StopSampleByName(const char* name) = 0;
    /// Interface sounds, played once.
    virtual void PlayLocalSample(SampleHandle sample) = 0;
    virtual void PlayUISound(const char* file) = 0;
    /// Replaces the background sound of the room.
    virtual void PlayAmbient(const char* name) = 0;

    // Channels.
    /// Plays a sample once. The channel frees itself at the end; kNoChannel when the sound did not start.
    virtual ChannelHandle Play3D(SampleHandle sample, const XVec3* position, SoundSpace space, float volume = 1.0f,
                                 const XVec3* direction = nullptr, const XVec3* velocity = nullptr,
                                 bool audible = true) = 0;
    /// A looping channel, silent until SetChannelPlaying, which the caller must release.
    virtual ChannelHandle CreateChannel(SampleHandle sample, SoundSpace space) = 0;
    virtual void ReleaseChannel(ChannelHandle channel) = 0;
    virtual bool IsChannelPlaying(ChannelHandle channel) = 0;
    virtual void SetChannelPlaying(ChannelHandle channel, bool playing) = 0;
    virtual void SetChannelVolume(ChannelHandle channel, float volume) = 0;
    virtual void SetChannelPosition(ChannelHandle channel, const XVec3& position, const XVec3* direction = nullptr,
                                    const XVec3* velocity = nullptr) = 0;
    /// Muffles the channel by an entry of the obstacle list; IObstacleList::End for none.
    virtual void SetChannelObstacle(SampleHandle sample, ChannelHandle channel, int32_t obstacle) = 0;

    // The music stream.
    /// An empty name stops the stream.
    virtual void PlayStream(const char* file, bool loop) = 0;
    virtual void PauseStream(bool pause) = 0;
    virtual bool IsStreamPlaying() = 0;
    /// May be null.
    virtual const char* GetStreamName() = 0;

    // The two usual forms of Play3D.
    ChannelHandle PlayAt(SampleHandle sample, const XVec3& position, float volume = 1.0f) {
        return Play3D(sample, &position, SoundSpace::World, volume);
    }
    ChannelHandle PlayFlat(SampleHandle sample) { return Play3D(sample, nullptr, SoundSpace::Flat); }

protected:
    ~IEngineSound() = default;
};
