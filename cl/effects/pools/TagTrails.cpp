#include "cl/effects/pools/TagTrails.h"

#include "cl/core/ClientGlobals.h"
#include "cl/effects/EffectKit.h"

namespace {

constexpr float kSamplesPerSpan = 32.0f;
constexpr int32_t kLastPlainId = 127;
/// Keeps the ends of the band off the texture's edges, where it would wrap.
constexpr float kMinU = 0.03f;
constexpr float kMaxU = 0.97f;

}  // namespace

void TagTrail::Update(float now) {
    const float tailTime = now - m_fSpan;
    DropOldSamples(tailTime);
    bool isHeadSampled = false;
    if (!m_bStopped && MoveHead(now)) {
        isHeadSampled = m_Samples.IsEmpty() || now - m_Samples.Newest().time >= m_fSpan / kSamplesPerSpan;
        if (isHeadSampled) m_Samples.PushOverwriting(m_Head);
    }
    if (!m_Samples.IsEmpty()) Draw(now, isHeadSampled);
}

// One sample from before the tail stays, for the band to end in.
void TagTrail::DropOldSamples(float tailTime) {
    while (m_Samples.Count() > 1 && m_Samples[1].time < tailTime) m_Samples.Pop();
    if (m_Samples.Count() == 1 && m_Samples.Oldest().time < tailTime) m_Samples.Clear();
}

bool TagTrail::MoveHead(float now) {
    ISceneInstance* model = m_nTagA != kNoTag && m_nTagB != kNoTag ? FindEntityModel(*m_pEntity) : nullptr;
    if (model) m_Head = {model->GetTagPosition(m_nTagA), model->GetTagPosition(m_nTagB), now};
    return model != nullptr;
}

void TagTrail::Draw(float now, bool isHeadSampled) const {
    // Each time is weighed by how much of the span is left of it, 1 at once and 0 a span ago.
    const auto weight = [&](float time) { return 1.0f - (now - time) / m_fSpan; };
    // The tail is where the oldest stretch crosses the time a span ago, or the oldest sample when that is later.
    const float oldest = m_Samples.Oldest().time;
    float tailTime = oldest;
    if (m_Samples.Count() >= 2 && m_Samples[1].time > oldest) {
        const float second = m_Samples[1].time;
        const float crossing = Max((now - m_fSpan - oldest) / (second - oldest), 0.0f);
        tailTime = oldest * (1.0f - crossing) + second * crossing;
    }
    const float tail = weight(tailTime);
    const float range = weight(isHeadSampled ? m_Samples.Newest().time : m_Head.time) - tail;
    const auto edgeOf = [&](const TrailSample& sample) {
        // A band of no length would give every coordinate 0 / 0.
        const float u = range != 0.0f ? Clamp((weight(sample.time) - tail) / range, kMinU, kMaxU) : kMinU;
        return RibbonEdge{sample.a, sample.b, u, m_nColor};
    };
    const auto join = [&](const TrailSample& from, const TrailSample& to) {
        DrawRibbonSegment(m_hTexture, edgeOf(from), edgeOf(to), m_bModeTwo ? BatchMode::Distortion : BatchMode::Plain);
    };

    for (int index = 1; index < m_Samples.Count(); ++index) join(m_Samples[index - 1], m_Samples[index]);
    // A head that is no sample closes the band, even where it has not moved since the newest sample.
    if (!isHeadSampled) join(m_Samples.Newest(), m_Head);
}

TagTrail* TagTrails::FindRunning(const CClEnt* entity, int32_t id) {
    for (TagTrail& trail : m_Pool) {
        if (entity && trail.m_pEntity == entity && trail.m_nId == id && !trail.m_bStopped) return &trail;
    }
    return nullptr;
}

TagTrail* TagTrails::StartTagTrail(CClEnt* entity, const char* texture, const char* tagA, const char* tagB, float span,
                                   int32_t id, uint32_t color) {
    if (TagTrail* running = FindRunning(entity, id)) {
        running->m_fStartTime = g_pTimer->GetTime();
        return running;
    }

    TagTrail* trail = m_Pool.Take();
    if (!trail) return nullptr;
    *trail = {};
    trail->m_pEntity = entity;
    trail->m_nId = id;
    trail->m_fStartTime = g_pTimer->GetTime();
    trail->m_fSpan = span;
    // The samples are weighed by dividing by the span, which a span of 0 or below would turn into no number: such a
    // trail is stopped at once, and shows nothing.
    trail->m_bStopped = !(span > 0.0f);
    trail->m_hTexture = texture ? LoadEffectTexture(texture) : kNoHandle;
    trail->m_nColor = color;
    trail->m_bModeTwo = id > kLastPlainId;
    if (ISceneInstance* instance = entity && tagA && tagB ? FindInstance(entity->current.instance) : nullptr) {
        trail->m_nTagA = instance->FindTag(tagA);
        trail->m_nTagB = instance->FindTag(tagB);
    }
    return trail;
}

void TagTrails::StopTagTrail(const CClEnt* entity, int32_t id) {
    if (TagTrail* trail = FindRunning(entity, id)) trail->m_bStopped = true;
}

void TagTrails::UpdateTagTrails() {
    const float now = g_pTimer->GetTime();
    for (TagTrail& trail : m_Pool) {
        trail.Update(now);
        if (now - trail.m_fStartTime > trail.m_fSpan) trail.m_bStopped = true;
        if (trail.m_bStopped && trail.m_Samples.IsEmpty()) m_Pool.Release(&trail);
    }
}

void TagTrails::DetachEntity(const CClEnt* entity) {
    for (TagTrail& trail : m_Pool) {
        if (trail.m_pEntity == entity) m_Pool.Release(&trail);
    }
}
