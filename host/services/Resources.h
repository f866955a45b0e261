#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/IEngineResources.h"
#include "host/services/Names.h"

namespace host {

class CallTrace;
class Sound;

/// Numbers the models and sounds that are asked for. Nothing is read from disk: every path is accepted.
class Resources final : public IEngineResources {
public:
    Resources(Sound& sound, CallTrace& trace) : m_Sound(sound), m_Trace(trace) {}

    ModelHandle PrecacheModel(XPathString path, const int32_t* serverId = nullptr) override;
    SampleHandle PrecacheSound(XPathString path, const int32_t* serverId = nullptr) override;
    int32_t SetConfigString(int32_t index, XString text) override;
    void SetBatchLoading(bool loading) override;

    /// PrecacheModel without a line in the trace.
    ModelHandle Obtain(std::string_view path);
    /// The path as it was first given; empty for a handle that is no model's.
    std::string_view GetModelPath(ModelHandle model) const;
    std::string_view GetConfigString(int32_t index) const;

private:
    Sound& m_Sound;
    CallTrace& m_Trace;
    /// By the hash of the canonical spelling: a client precaches the same models again and again, and a path that
    /// is known is found without building a string.
    std::unordered_multimap<uint64_t, ModelHandle> m_ModelsByHash;
    /// Each model's path as it was first given, by handle from 1 on; a path stays where it is.
    std::deque<std::string> m_ModelPaths;
    /// Every spelling that was given, as it stood: an effect precaches its few models each time that one of its kind
    /// is restored.
    SpellingIndex m_Spellings;
    std::map<int32_t, std::string> m_ConfigStrings;
};

}  // namespace host
