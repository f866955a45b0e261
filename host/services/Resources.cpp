/*
 * Gives out handles for model paths and keeps config strings by index, while sounds are passed on
 * to the sound service. A model path is looked up first by its exact spelling, then by the hash of
 * its canonical spelling, and gets a new handle if both fail.
 */
#include "host/services/Resources.h"

#include "host/services/CallTrace.h"
#include "host/services/Names.h"
#include "host/services/Sound.h"

namespace host {
namespace {

// The view points into the map's own string, so it holds only until that entry is set again.
std::string_view TextAt(const std::map<int32_t, std::string>& texts, int32_t key) {
    const auto found = texts.find(key);
    return found == texts.end() ? std::string_view() : found->second;
}

}  // namespace

ModelHandle Resources::PrecacheModel(XPathString path, const int32_t* serverId) {
    m_Trace.Note("PrecacheModel", path.View(), serverId ? *serverId : kNoHandle);
    return Obtain(path);
}

ModelHandle Resources::Obtain(std::string_view path) {
    if (path.empty()) return kNoHandle;
    // A model keeps its handle for good: a spelling precached before is found as it stands, and any other by the hash
    // of its canonical spelling, building no string.
    ModelHandle model = m_Spellings.Find(path);
    // Relies on kNoHandle being the -1 that Find returns for an unknown spelling.
    if (model != kNoHandle) return model;

    const uint64_t hash = HashCanonical(path);
    const auto [first, last] = m_ModelsByHash.equal_range(hash);
    // Different names can share a hash, so each candidate's path is compared as well. "Models\A"
    // and "models/a" have one canonical spelling and therefore get one handle.
    for (auto candidate = first; candidate != last && model == kNoHandle; ++candidate) {
        if (EqualsCanonical(m_ModelPaths[static_cast<size_t>(candidate->second - 1)], path)) model = candidate->second;
    }
    if (model == kNoHandle) {
        // Handles start at 1 and the path of handle n lies at index n - 1, so the number must be
        // taken before the path is appended.
        model = static_cast<ModelHandle>(m_ModelPaths.size() + 1);
        m_ModelsByHash.emplace(hash, model);
        m_ModelPaths.emplace_back(path);
    }
    // Also done for a model that was already known, so that this spelling is found at once the
    // next time.
    m_Spellings.Add(path, model);
    return model;
}

SampleHandle Resources::PrecacheSound(XPathString path, const int32_t* serverId) {
    m_Trace.Note("PrecacheSound", path.View(), serverId ? *serverId : kNoHandle);
    return m_Sound.Obtain(path.c_str());
}

// Text set earlier at the same index is replaced, and the index comes back unchanged.
int32_t Resources::SetConfigString(int32_t index, XString text) {
    m_Trace.Note("SetConfigString", index, text.View());
    m_ConfigStrings[index] = text.View();
    return index;
}

void Resources::SetBatchLoading(bool loading) {
    m_Trace.Note("SetBatchLoading", loading);
}

std::string_view Resources::GetModelPath(ModelHandle model) const {
    // The lower bound is tested first, so a zero or negative handle never reaches the conversion
    // to an unsigned index.
    const bool isGiven = model >= 1 && static_cast<size_t>(model) <= m_ModelPaths.size();
    return isGiven ? std::string_view(m_ModelPaths[static_cast<size_t>(model - 1)]) : std::string_view();
}

std::string_view Resources::GetConfigString(int32_t index) const {
    return TextAt(m_ConfigStrings, index);
}

}  // namespace host
