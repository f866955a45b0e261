#pragma once

#include <map>
#include <string>

#include "engine/IEngineSound.h"
#include "host/services/Sample.h"

namespace host {

class CallTrace;
class Log;

/// One playing of a sample.
struct SoundChannel {
    SampleHandle sample = kNoHandle;
    SoundSpace space = SoundSpace::Flat;
    XVec3 position;
    float volume = 1.0f;
    int32_t obstacle = -1;
    bool looping = false;
    bool playing = true;
    float age = 0.0f;  ///< Seconds.
};

/// What the mixer was last told about the mix as a whole.
struct SoundMix {
    bool initialized = false;
    float effectsVolume = 1.0f;
    float streamVolume = 1.0f;
    float filter = -1.0f;
    bool exclusive = false;
    bool paused = false;
    int32_t eaxPreset = IEngineSound::kNoEAXPreset;
    XVec3 listenerPosition;
    XVec3 listenerForward;
    XVec3 listenerUp;
    std::string ambient;
    std::string stream;
    bool streamPaused = false;
};

/// A mixer that makes no noise. Any name loads as a sample, and channels start, play for its length and end.
class Sound final : public IEngineSound {
public:
    Sound(Log& log, CallTrace& trace) : m_Log(log), m_Trace(trace) {}

    /// Lets the sounds play on; those that are played once end.
    void Advance(float seconds);

    /// The handle of a name, which is loaded if need be; LoadSample without a line in the trace.
    SampleHandle Obtain(const char* name);
    const std::map<ChannelHandle, SoundChannel>& GetChannels() const { return m_Channels; }
    const SoundMix& GetMix() const { return m_Mix; }

    void Init() override;
    void Shutdown() override;
    bool GetStatistics(SoundStatistics& statistics) override;

    void SetVolumes(float effects, float stream) override;
    void SetMinVolume(float volume) override;
    void Set3DAlgorithm(int32_t algorithm) override;
    void SetListener(const XVec3& position, const XVec3* velocity, const XVec3& forward, const XVec3& up) override;
    void Recalculate() override;
    void SetFilter(float factor) override;
    void SetExclusiveMode(bool exclusive) override;
    void PauseAll(bool pause) override;
    void StopAll() override;
    void ResumeLevelSounds() override;
    int32_t FindEAXPreset(const char* name) override;
    void SetEAXPreset(int32_t preset) override;

    SampleHandle LoadSample(const char* name) override;
    void ReleaseSample(const char* name) override;
    SampleHandle FindSample(const char* name, SampleHandle fallback = kNoHandle) override;
    bool IsSampleValid(SampleHandle sample) override { return m_Samples.contains(sample); }
    Sample* GetSample(SampleHandle sample) override;

    void PlaySample(SampleHandle sample, bool loop) override;
    void StopSample(SampleHandle sample) override;
    bool IsSamplePlaying(SampleHandle sample) override { return m_SoloSamples.contains(sample); }
    void SetSampleVolume(SampleHandle sample, float volume) override;
    void PlaySampleByName(const char* name, bool loop) override;
    void StopSampleByName(const char* name) override;
    void PlayLocalSample(SampleHandle sample) override;
    void PlayUISound(const char* file) override;
    void PlayAmbient(const char* name) override;

    ChannelHandle Play3D(SampleHandle sample, const XVec3* position, SoundSpace space, float volume = 1.0f,
                         const XVec3* direction = nullptr, const XVec3* velocity = nullptr,
                         bool audible = true) override;
    ChannelHandle CreateChannel(SampleHandle sample, SoundSpace space) override;
    void ReleaseChannel(ChannelHandle channel) override;
    bool IsChannelPlaying(ChannelHandle channel) override;
    void SetChannelPlaying(ChannelHandle channel, bool playing) override;
    void SetChannelVolume(ChannelHandle channel, float volume) override;
    void SetChannelPosition(ChannelHandle channel, const XVec3& position, const XVec3* direction = nullptr,
                            const XVec3* velocity = nullptr) override;
    void SetChannelObstacle(SampleHandle sample, ChannelHandle channel, int32_t obstacle) override;

    void PlayStream(const char* file, bool loop) override;
    void PauseStream(bool pause) override;
    bool IsStreamPlaying() override { return !m_Mix.stream.empty(); }
    const char* GetStreamName() override { return IsStreamPlaying() ? m_Mix.stream.c_str() : nullptr; }

    /// How long a stream that does not loop plays, in seconds.
    float streamLength = 30.0f;

private:
    ChannelHandle AddChannel(const SoundChannel& channel);
    SoundChannel* FindChannel(ChannelHandle channel);
    void StartSolo(SampleHandle sample, bool loop);
    /// The trace names a sample, since its handle would tell a reader nothing.
    const char* NameOf(SampleHandle sample);

    Log& m_Log;
    CallTrace& m_Trace;
    SoundMix m_Mix;
    std::map<std::string, SampleHandle> m_SamplesByName;
    std::map<SampleHandle, Sample> m_Samples;
    std::map<ChannelHandle, SoundChannel> m_Channels;
    /// The samples that play by themselves.
    std::map<SampleHandle, SoundChannel> m_SoloSamples;
    ChannelHandle m_hLastChannel = kNoChannel;
    bool m_bStreamLoops = false;
    float m_fStreamAge = 0.0f;
};

}  // namespace host
