/*
 * Turns server events into pictures around the element's position that point at the source of
 * danger. Hits go into a short queue and fade with age, while alarms stay in a pool, one entry per
 * attacker when added by event, and are refreshed from the world just before they are drawn.
 * Vehicle and constant alarms bring their own shader, which the server is expected to have
 * announced beforehand with a precache event. Alarms and announced shaders are archived, the
 * latter by name; hits are not.
 */
#include "cl/hud/instruments/CHUDDamageDetector.h"

#include <algorithm>
#include <bit>

#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/hud/ElementDesc.h"
#include "cl/hud/IHudWorld.h"
#include "engine/CMedia.h"
#include "engine/CVarsContainer.h"
#include "engine/Draw.h"
#include "engine/Print.h"
#include "engine/ServerEventRecord.h"

namespace {

XString GetTextureName(TextureHandle texture) {
    return texture == kNoHandle ? XString() : XString(gm->pRenderer->GetTextureName(texture));
}

// Textures pass through the archive by name. On saving, the name comes from the renderer; on
// loading, the name just read replaces the empty one and the texture is loaded from it.
void ArchiveTexture(CMedia& archive, Texture& texture) {
    XString name = GetTextureName(texture);
    archive.ArchiveDataName(name);
    if (archive.IsLoading()) texture = LoadOptionalTexture(name);
}

/// Falls from 1 at `full` to 0 at `limit`, and goes on in a straight line. Where the two coincide it is a step.
float FadeBetween(float full, float limit, float value) {
    // Also keeps the division below from dividing by zero.
    if (full == limit) return value <= limit ? 1.0f : 0.0f;
    // With full at 10 and limit at 30, a value of 20 gives 0.5. The result is not clamped: 0 gives
    // 1.5 and 40 gives -0.5.
    return (limit - value) / (limit - full);
}

}  // namespace

struct CHUDDamageDetector::Desc final : ElementDesc {
    Desc() : ElementDesc(kType) {}

    void AddOwnKeywords(StructTable& table) override {
        table.Optional("inactive_color", look.inactiveColor);
        AddSizeKeywords(table, look.size);
        table.Optional("stay_time", look.stayTime);
        table.Optional("shader", shader);
        table.Optional("alarm_shader", alarmShader);
    }

    Look look;
    XString shader;
    XString alarmShader;
};

std::unique_ptr<ElementDesc> CHUDDamageDetector::MakeDesc() {
    return std::make_unique<Desc>();
}

void CHUDDamageDetector::Load(const ElementDesc& desc) {
    CHUDElement::Load(desc);
    const auto& own = static_cast<const Desc&>(desc);
    m_look = own.look;
    m_hitShader = LoadOptionalTexture(own.shader);
    m_alarmShader = LoadOptionalTexture(own.alarmShader);
}

void CHUDDamageDetector::OnEvent(const ServerEventRecord& event) {
    switch (event.code) {
        case EventCode::DamageHit:
            // The integer field carries the bits of a float, so it is reinterpreted; a numeric
            // conversion would give a different angle.
            m_hits.Push({std::bit_cast<float>(event.other), g_pTimer->GetTime()});
            break;
        case EventCode::AddAlarmKind0:
            AddAlarms(AlarmKind::Detected, event);
            break;
        case EventCode::AddAlarmKind1:
            AddAlarms(AlarmKind::Vehicle, event);
            break;
        case EventCode::AddAlarmKind2:
            AddAlarms(AlarmKind::Constant, event);
            break;
        case EventCode::SetAlarmActive:
            SetAlarmActive(event);
            break;
        case EventCode::RemoveAlarms:
            RemoveAlarms(event);
            break;
        case EventCode::PrecacheAlarmShader:
            m_precachedShaders.push_back(LoadOptionalTexture(event.text));
            break;
        default:
            PrintInfo("Invalid client FX type: %d", event.code);
            break;
    }
}

void CHUDDamageDetector::AddAlarms(AlarmKind kind, const ServerEventRecord& event) {
    // A second alarm for the same attacker is ignored, whatever its kind, and so is a new one when
    // the pool is full. The existing alarm keeps its kind and texture.
    if (m_alarms.IsFull() || m_alarms.Find(&Alarm::attacker, event.other)) return;

    Texture texture = kind == AlarmKind::Detected ? LoadOptionalTexture(GetTextureName(m_alarmShader))
                                                  : LoadAnnouncedShader(event.text);
    // The pool was found not to be full above, so there is an entry to take.
    Alarm& alarm = *m_alarms.Add();
    // An event without the parameter flag starts the alarm active; with the flag, a parameter of 0
    // starts it inactive.
    alarm = {.kind = kind,
             .attacker = event.other,
             .active = !event.flags.Has(ServerEventFlag::HasParam) || event.param != 0,
             .texture = std::move(texture)};
}

// Reports a missing or unannounced name but still returns what was loaded, so the alarm is added
// in either case. The texture has to be loaded first because the check compares handles, which
// relies on one name giving one handle.
Texture CHUDDamageDetector::LoadAnnouncedShader(const XString& name) const {
    Texture texture = LoadOptionalTexture(name);
    if (name.IsEmpty()) {
        gm->ErrorBox(BoxStyle::Plain, "CHUDDamageDetector::AddAlarms: ERROR: Shader name is exist");
    } else if (!IsPrecached(texture)) {
        gm->ErrorBox(BoxStyle::Plain, "CHUDDamageDetector::AddAlarms: \n ERROR: Shader name '%s' is not precached",
                     name.c_str());
    }
    return texture;
}

void CHUDDamageDetector::SetAlarmActive(const ServerEventRecord& event) {
    // An event for an attacker without an alarm changes nothing.
    if (Alarm* alarm = m_alarms.Find(&Alarm::attacker, event.other)) alarm->active = event.param != 0;
}

void CHUDDamageDetector::RemoveAlarms(const ServerEventRecord& event) {
    while (auto* alarm = m_alarms.Find(&Alarm::attacker, event.other)) m_alarms.Remove(alarm);
}

bool CHUDDamageDetector::IsPrecached(TextureHandle texture) const {
    return std::ranges::count(m_precachedShaders, texture, &Texture::Handle) > 0;
}

void CHUDDamageDetector::ListPrecachedShaders(CVarsContainer& names) const {
    names.Clear();
    for (const Texture& shader : m_precachedShaders) names.Add(CEventVar(GetTextureName(shader).c_str()));
}

void CHUDDamageDetector::UpdateAlarms() {
    for (auto* alarm = m_alarms.begin(); alarm != m_alarms.end();) {
        // Remove returns the place to go on from, so the loop steps forward itself only past an
        // alarm that stays. The end is read again each time because it moves with a removal.
        alarm = FollowAttacker(*alarm) ? alarm + 1 : m_alarms.Remove(alarm);
    }
}

bool CHUDDamageDetector::FollowAttacker(Alarm& alarm) {
    // Vehicle and constant alarms outlive their attacker and keep the last direction and distance;
    // only a detected one can end here.
    const bool lasts = alarm.kind != AlarmKind::Detected;
    // An attacker that the host has deactivated is out of the view: its position no longer follows it.
    const std::optional<HudEntity> attacker = g_pHudWorld->FindEntity(alarm.attacker);
    if (!attacker || attacker->inactive) return lasts;

    // Points from the attacker to the viewer. DrawIndication adds the half turn that makes the
    // picture point back at the attacker.
    const XVec3 toViewer = g_pHudWorld->GetViewOrigin() - attacker->origin;
    alarm.distance = toViewer.Length();
    alarm.direction = toViewer.GetYaw();
    return lasts || alarm.distance <= game_cfg_disttodetectingobj->floatValue;
}

uint32_t CHUDDamageDetector::Alarm::GetTint(uint32_t baseColor) const {
    switch (kind) {
        case AlarmKind::Detected:
            // Uses the same distance at which FollowAttacker ends the alarm, so the picture has
            // faded to nothing by the time it is removed. At half that distance it has half the
            // alpha.
            return ScaleAlpha(baseColor, FadeBetween(0.0f, game_cfg_disttodetectingobj->floatValue, distance));
        case AlarmKind::Vehicle:
            return ScaleAlpha(baseColor, FadeBetween(cl_cfg_tech_dmg_dist->floatValue,
                                                     cl_cfg_tech_dmg_max_dist->floatValue, distance));
        default:
            // A constant alarm ignores the distance and is drawn at full alpha.
            return WithAlpha(baseColor, 1.0f);
    }
}

void CHUDDamageDetector::Draw() {
    const float now = g_pTimer->GetTime();
    // Comes before the visibility test so that hits expire while the element is hidden, one per
    // call. Hits are pushed in order of time, so the oldest is the first to expire.
    if (!m_hits.IsEmpty() && now - m_hits.Oldest().time > m_look.stayTime) m_hits.Pop();
    if (!g_pHudWorld || !IsVisible()) return;

    for (const Hit& hit : m_hits) {
        // With a stay time of 1 second, a hit that is 0.25 seconds old keeps 0.75 of its alpha.
        const uint32_t tint = ScaleAlpha(color, FadeBetween(0.0f, m_look.stayTime, now - hit.time));
        DrawIndication(m_hitShader, m_look.size, hit.direction, tint);
    }

    // Has to come after the test for the world, which FollowAttacker uses unchecked, and before
    // the loop, so that ended alarms are gone and the others have their present direction.
    UpdateAlarms();
    for (const Alarm& alarm : m_alarms) {
        const Texture& texture = alarm.kind == AlarmKind::Detected ? m_alarmShader : alarm.texture;
        const uint32_t tint = alarm.GetTint(alarm.active ? color : m_look.inactiveColor);
        DrawIndication(texture, m_look.size * 2, alarm.direction, tint);
    }
}

void CHUDDamageDetector::DrawIndication(TextureHandle texture, XVec2 size, float direction, uint32_t tint) const {
    // The sum is in degrees and is converted once: a heading of 90 and a direction of 0 give 270
    // degrees.
    const float rotation = ToRadians(180.0f + g_pHudWorld->GetHeading() + direction);
    DrawOverlay({.texture = texture, .centre = GetPosition(), .size = size, .color = tint, .rotation = rotation});
}

void CHUDDamageDetector::Alarm::Serialize(CMedia& archive) {
    // The archive works on a plain integer in both directions. On saving, the kind gets its own
    // value back.
    auto kindNumber = static_cast<uint32_t>(kind);
    archive.ArchiveUInt(kindNumber);
    kind = static_cast<AlarmKind>(kindNumber);
    archive.ArchiveInt(attacker);
    archive.ArchiveFloat(direction);
    archive.ArchiveFloat(distance);
    archive.ArchiveByte(active);
    ArchiveTexture(archive, texture);
}

void CHUDDamageDetector::Serialize(CMedia& archive) {
    // The saved alarms replace those of the game that was running: kept beside them, an alarm of the old game would
    // go on following whatever entity now has its attacker's number.
    if (archive.IsLoading()) {
        m_alarms.Clear();
        m_precachedShaders.clear();
    }
    // On loading both counts start at 0 and are overwritten by the archive. They are stored ahead
    // of the entries because the loops below need them.
    auto alarmCount = static_cast<uint32_t>(m_alarms.Count());
    auto shaderCount = static_cast<uint32_t>(m_precachedShaders.size());
    archive.ArchiveUInt(alarmCount);
    archive.ArchiveUInt(shaderCount);

    // The test for failure stops a damaged count from adding entries long after the data has run
    // out.
    for (uint32_t i = 0; i < shaderCount && !archive.HasFailed(); ++i) {
        ArchiveTexture(archive, archive.IsSaving() ? m_precachedShaders[i] : m_precachedShaders.emplace_back());
    }
    for (uint32_t i = 0; i < alarmCount && !archive.HasFailed(); ++i) {
        // An alarm that finds no room in the pool is still read, into this spare, so that the
        // archive stays in step. Of 12 saved alarms, a pool of 10 keeps the first 10.
        Alarm dropped;
        Alarm* alarm = archive.IsSaving() ? m_alarms.begin() + i : m_alarms.Add();
        (alarm ? *alarm : dropped).Serialize(archive);
    }
}
