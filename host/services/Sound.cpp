/*
 * Keeps account of what would be sounding without making a sound: requests are noted in the trace,
 * handles are given out, and Advance ages what plays until it ends. Obtain turns a name into a
 * sample handle. From there a sample plays either by itself through StartSolo, keyed by its own
 * handle, or on a numbered channel through AddChannel. One stream runs beside them on its own
 * clock. Samples stay once loaded, and both kinds of playing demand a valid handle, which is why
 * Advance can look up lengths without a check.
 */
#include "host/services/Sound.h"

#include <iterator>

#include "base/Text.h"
#include "host/services/CallTrace.h"
#include "host/services/Log.h"
#include "host/services/Names.h"
#include "platform/FileSystem.h"

namespace host {
namespace {

// Bounds m_Channels alone; samples that play by themselves do not count. A stopped channel still
// takes a place.
constexpr int32_t kChannelCount = 256;

/// The standard room acoustics, by their numbers.
constexpr std::string_view kEAXPresets[] = {
    "generic",     "paddedcell", "room",    "bathroom",  "livingroom",      "stoneroom", "auditorium",
    "concerthall", "cave",       "arena",   "hangar",    "carpetedhallway", "hallway",   "stonecorridor",
    "alley",       "forest",     "city",    "mountains", "quarry",          "plain",     "parkinglot",
    "sewerpipe",   "underwater", "drugged", "dizzy",     "psychotic",
};

}  // namespace

void Sound::Advance(float seconds) {
    if (IsStreamPlaying() && !m_Mix.streamPaused) m_fStreamAge += seconds;
    // A looping stream ages too but does not end. With streamLength at 30, a stream played once is
    // cleared by the call that brings its age to 30 seconds.
    if (!m_bStreamLoops && m_fStreamAge >= streamLength) m_Mix.stream.clear();
    // PauseAll holds channels and solo samples only; the stream has had its time by now and waits
    // just for PauseStream.
    if (m_Mix.paused) return;

    for (auto* channels : {&m_Channels, &m_SoloSamples}) {
        for (auto& [handle, channel] : *channels) channel.age += channel.playing ? seconds : 0.0f;
        // Ageing comes before the test: a sample of 2 seconds advanced by 0.5 at a time goes in
        // the fourth call. A stopped channel does not age, so it keeps its place.
        std::erase_if(*channels, [this](const auto& entry) {
            const SoundChannel& channel = entry.second;
            return !channel.looping && channel.age >= m_Samples.at(channel.sample).length;
        });
    }
}

void Sound::Init() {
    m_Trace.Note("SoundInit");
    m_Mix.initialized = true;
}

// The samples are kept, so their handles stay valid for a later Init. m_hLastChannel is kept too,
// so an old channel handle does not come to mean a new channel.
void Sound::Shutdown() {
    m_Trace.Note("SoundShutdown");
    m_Mix = {};
    m_Channels.clear();
    m_SoloSamples.clear();
}

bool Sound::GetStatistics(SoundStatistics& statistics) {
    statistics.overall = static_cast<int32_t>(m_Samples.size());
    // Solo samples are erased rather than stopped, so all of them count as playing. Two of them
    // and three channels, one stopped, give 4 playing and 3 channels.
    statistics.playing = static_cast<int32_t>(m_SoloSamples.size());
    for (const auto& [handle, channel] : m_Channels) statistics.playing += channel.playing;
    statistics.channels = static_cast<int32_t>(m_Channels.size());
    return m_Mix.initialized;
}

void Sound::SetVolumes(float effects, float stream) {
    m_Trace.Note("SetVolumes", effects, stream);
    m_Mix.effectsVolume = effects;
    m_Mix.streamVolume = stream;
}

// Goes into the trace and changes nothing here, like Set3DAlgorithm and Recalculate.
void Sound::SetMinVolume(float volume) {
    m_Trace.Note("SetMinVolume", volume);
}

void Sound::Set3DAlgorithm(int32_t algorithm) {
    m_Trace.Note("Set3DAlgorithm", algorithm);
}

void Sound::SetListener(const XVec3& position, const XVec3* velocity, const XVec3& forward, const XVec3& up) {
    m_Trace.Note("SetListener", position, velocity, forward, up);
    m_Mix.listenerPosition = position;
    m_Mix.listenerForward = forward;
    m_Mix.listenerUp = up;
}

void Sound::Recalculate() {
    m_Trace.Note("Recalculate");
}

void Sound::SetFilter(float factor) {
    m_Trace.Note("SetFilter", factor);
    m_Mix.filter = factor;
}

void Sound::SetExclusiveMode(bool exclusive) {
    m_Trace.Note("SetExclusiveMode", exclusive);
    m_Mix.exclusive = exclusive;
}

// The channels' own playing flags are left alone, so IsChannelPlaying still answers true during
// the pause and nothing has to be restored after it.
void Sound::PauseAll(bool pause) {
    m_Trace.Note("PauseAll", pause);
    m_Mix.paused = pause;
}

void Sound::StopAll() {
    m_Trace.Note("StopAll");
    m_SoloSamples.clear();
    // A looping channel is its creator's to release.
    std::erase_if(m_Channels, [](const auto& entry) { return !entry.second.looping; });
    // What is left keeps its handle, volume and age, and SetChannelPlaying can start it again.
    for (auto& [handle, channel] : m_Channels) channel.playing = false;
}

void Sound::ResumeLevelSounds() {
    m_Trace.Note("ResumeLevelSounds");
    m_Mix.paused = false;
}

// The place in kEAXPresets is the preset's number, so the order of that table matters: "cave", in
// upper or lower case, gives 8.
int32_t Sound::FindEAXPreset(const char* name) {
    for (int32_t preset = 0; preset < std::ssize(kEAXPresets); ++preset) {
        if (EqualsNoCase(kEAXPresets[preset], ViewOf(name))) return preset;
    }
    return kNoEAXPreset;
}

void Sound::SetEAXPreset(int32_t preset) {
    m_Trace.Note("SetEAXPreset", preset);
    m_Mix.eaxPreset = preset;
}

SampleHandle Sound::Obtain(const char* name) {
    if (ViewOf(name).empty()) return kNoHandle;
    // Nothing is erased from m_Samples, so its size plus one is a free handle: 1 for the first
    // name, 2 for the second.
    const auto next = static_cast<SampleHandle>(m_Samples.size() + 1);
    // A known name keeps the handle it has and `next` goes unused. Spellings with the same
    // canonical name share one sample.
    const SampleHandle sample = m_SamplesByName.try_emplace(CanonicalName(name), next).first->second;
    const auto [entry, isNew] = m_Samples.try_emplace(sample, name);
    // A description is read only when its sample is new. If the file cannot be read, the handle is
    // valid all the same.
    if (isNew && EndsWithNoCase(ViewOf(name), ".xsa")) {
        if (const std::optional<std::string> text = platform::ReadWholeFile(ViewOf(name))) {
            const auto warn = [this](const std::string& message) { m_Log.Write(LogChannel::Warning, message); };
            entry->second.ReadDescription(*text, ViewOf(name), warn);
        }
    }
    return sample;
}

SampleHandle Sound::LoadSample(const char* name) {
    m_Trace.Note("LoadSample", name);
    return Obtain(name);
}

// A sample takes no room here, so it stays loaded for its other users.
void Sound::ReleaseSample(const char* name) {
    m_Trace.Note("ReleaseSample", name);
}

// Looks without loading, unlike Obtain.
SampleHandle Sound::FindSample(const char* name, SampleHandle fallback) {
    const auto found = m_SamplesByName.find(CanonicalName(ViewOf(name)));
    return found == m_SamplesByName.end() ? fallback : found->second;
}

Sample* Sound::GetSample(SampleHandle sample) {
    return IsSampleValid(sample) ? &m_Samples.at(sample) : nullptr;
}

const char* Sound::NameOf(SampleHandle sample) {
    return IsSampleValid(sample) ? m_Samples.at(sample).name.c_str() : nullptr;
}

void Sound::StartSolo(SampleHandle sample, bool loop) {
    // Assigning replaces an earlier playing, so a second start begins again at age 0 and volume 1,
    // and a sample plays by itself only once at a time.
    if (IsSampleValid(sample)) m_SoloSamples[sample] = {.sample = sample, .looping = loop};
}

void Sound::PlaySample(SampleHandle sample, bool loop) {
    m_Trace.Note("PlaySample", NameOf(sample), loop);
    StartSolo(sample, loop);
}

void Sound::StopSample(SampleHandle sample) {
    m_Trace.Note("StopSample", NameOf(sample));
    m_SoloSamples.erase(sample);
}

void Sound::SetSampleVolume(SampleHandle sample, float volume) {
    m_Trace.Note("SetSampleVolume", NameOf(sample), volume);
    // Without the check, at() would throw for a sample that is not playing. The volume lasts for
    // this playing only.
    if (IsSamplePlaying(sample)) m_SoloSamples.at(sample).volume = volume;
}

void Sound::PlaySampleByName(const char* name, bool loop) {
    m_Trace.Note("PlaySampleByName", name, loop);
    StartSolo(Obtain(name), loop);
}

void Sound::StopSampleByName(const char* name) {
    m_Trace.Note("StopSampleByName", name);
    // FindSample, not Obtain, so that stopping an unknown name does not load it.
    m_SoloSamples.erase(FindSample(name));
}

void Sound::PlayLocalSample(SampleHandle sample) {
    m_Trace.Note("PlayLocalSample", NameOf(sample));
    StartSolo(sample, false);
}

void Sound::PlayUISound(const char* file) {
    m_Trace.Note("PlayUISound", file);
    StartSolo(Obtain(file), false);
}

void Sound::PlayAmbient(const char* name) {
    m_Trace.Note("PlayAmbient", name);
    m_Mix.ambient = ViewOf(name);
}

ChannelHandle Sound::AddChannel(const SoundChannel& channel) {
    if (!IsSampleValid(channel.sample) || m_Channels.size() >= kChannelCount) return kNoChannel;
    // Handles count up and are not given out again, so a call that comes after its sound has ended
    // finds nothing instead of another's channel.
    m_Channels[++m_hLastChannel] = channel;
    return m_hLastChannel;
}

SoundChannel* Sound::FindChannel(ChannelHandle channel) {
    const auto found = m_Channels.find(channel);
    return found == m_Channels.end() ? nullptr : &found->second;
}

ChannelHandle Sound::Play3D(SampleHandle sample, const XVec3* position, SoundSpace space, float volume,
                            const XVec3* direction, const XVec3* velocity, bool audible) {
    m_Trace.Note("Play3D", NameOf(sample), position, space, volume, direction, velocity, audible);
    // Plays once and is removed by Advance, so it need not be released. Direction, velocity and
    // audible are only traced.
    return AddChannel({.sample = sample, .space = space, .position = position ? *position : XVec3(), .volume = volume});
}

ChannelHandle Sound::CreateChannel(SampleHandle sample, SoundSpace space) {
    m_Trace.Note("CreateChannel", NameOf(sample), space);
    // Silent until SetChannelPlaying. As it loops, Advance does not remove it, and it holds its
    // place until ReleaseChannel or Shutdown.
    return AddChannel({.sample = sample, .space = space, .looping = true, .playing = false});
}

void Sound::ReleaseChannel(ChannelHandle channel) {
    m_Trace.Note("ReleaseChannel", channel);
    m_Channels.erase(channel);
}

bool Sound::IsChannelPlaying(ChannelHandle channel) {
    const SoundChannel* found = FindChannel(channel);
    return found && found->playing;
}

void Sound::SetChannelPlaying(ChannelHandle channel, bool playing) {
    m_Trace.Note("SetChannelPlaying", channel, playing);
    // A sound may have ended since its handle was given out, so the setters pass over a handle
    // they cannot find.
    if (SoundChannel* found = FindChannel(channel)) found->playing = playing;
}

void Sound::SetChannelVolume(ChannelHandle channel, float volume) {
    m_Trace.Note("SetChannelVolume", channel, volume);
    if (SoundChannel* found = FindChannel(channel)) found->volume = volume;
}

void Sound::SetChannelPosition(ChannelHandle channel, const XVec3& position, const XVec3* direction,
                               const XVec3* velocity) {
    m_Trace.Note("SetChannelPosition", channel, position, direction, velocity);
    if (SoundChannel* found = FindChannel(channel)) found->position = position;
}

void Sound::SetChannelObstacle(SampleHandle sample, ChannelHandle channel, int32_t obstacle) {
    m_Trace.Note("SetChannelObstacle", NameOf(sample), channel, obstacle);
    if (SoundChannel* found = FindChannel(channel)) found->obstacle = obstacle;
}

void Sound::PlayStream(const char* file, bool loop) {
    m_Trace.Note("PlayStream", file, loop);
    // Takes the place of any stream before it, from the start and not paused. IsStreamPlaying goes
    // by this name alone, so an empty one means no stream.
    m_Mix.stream = ViewOf(file);
    m_Mix.streamPaused = false;
    m_bStreamLoops = loop;
    m_fStreamAge = 0.0f;
}

void Sound::PauseStream(bool pause) {
    m_Trace.Note("PauseStream", pause);
    m_Mix.streamPaused = pause;
}

}  // namespace host
