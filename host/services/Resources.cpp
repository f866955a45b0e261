#include "host/services/Resources.h"

#include "host/services/CallTrace.h"
#include "host/services/Names.h"
#include "host/services/Sound.h"

namespace host {
namespace {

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
    const auto next = static_cast<ModelHandle>(m_ModelPaths.size() + 1);
    const ModelHandle model = m_ModelsByName.try_emplace(CanonicalName(path), next).first->second;
    m_ModelPaths.try_emplace(model, path);
    return model;
}

SampleHandle Resources::PrecacheSound(XPathString path, const int32_t* serverId) {
    m_Trace.Note("PrecacheSound", path.View(), serverId ? *serverId : kNoHandle);
    return m_Sound.Obtain(path.c_str());
}

int32_t Resources::SetConfigString(int32_t index, XString text) {
    m_Trace.Note("SetConfigString", index, text.View());
    m_ConfigStrings[index] = text.View();
    return index;
}

void Resources::SetBatchLoading(bool loading) {
    m_Trace.Note("SetBatchLoading", loading);
}

std::string_view Resources::GetModelPath(ModelHandle model) const {
    return TextAt(m_ModelPaths, model);
}

std::string_view Resources::GetConfigString(int32_t index) const {
    return TextAt(m_ConfigStrings, index);
}

}  // namespace host
