// The marks of the compass: what the server says of them, where they are drawn, and how they are saved.

#include <cmath>

#include "cl/core/Variables.h"
#include "cl/hud/IHudWorld.h"
#include "cl/hud/instruments/CHUDCompas.h"
#include "engine/CMedia.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"
#include "engine/ServerEventRecord.h"

namespace {

constexpr float kDotSize = 4.0f;
constexpr float kIconSize = 16.0f;
constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kGreen = 0xff00ff00;
constexpr float kNearUnitRange = 25000.0f;
constexpr int kOpaqueAlpha = 255;
/// A mark that the sonar's ring has lit this brightly moves to its true place.
constexpr int kSonarFixAlpha = 240;

float LengthOf(XVec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

struct CHUDCompas::MarkLook {
    TextureHandle texture;
    float size = kIconSize;
    uint32_t color = kColorWhite;
    bool pointsOutwards = false;
    QuadFlags flags = {};
};

void CHUDCompas::OnMarkEvent(const ServerEventRecord& event) {
    if (static_cast<CompassMarkKind>(event.param) == CompassMarkKind::Delete) {
        DeleteMark(event.other);
    } else if (Mark* mark = FindMark(event.other)) {
        SetMarkFromEvent(*mark, event);
    } else {
        AddMark(event);
    }
}

CHUDCompas::MarkEntry* CHUDCompas::FindMark(int32_t id) {
    return m_marks.Find(&Mark::id, id);
}

void CHUDCompas::AddMark(const ServerEventRecord& event) {
    if (Mark* mark = m_marks.Add()) SetMarkFromEvent(*mark, event);
}

void CHUDCompas::DeleteMark(int32_t id) {
    if (MarkEntry* mark = FindMark(id)) {
        m_marks.Remove(mark);
    } else {
        // The id goes to %p as the pointer that holds its 32 bits, since an int handed to %p is undefined where
        // pointers are wider.
        gm->DPrintf("Delete mark error! Mark with UID %p not found",
                    reinterpret_cast<void*>(static_cast<uintptr_t>(static_cast<uint32_t>(id))));
    }
}

void CHUDCompas::SetMarkFromEvent(Mark& mark, const ServerEventRecord& event) {
    mark.position = event.origin;
    mark.kind = static_cast<CompassMarkKind>(event.param);
    mark.id = event.other;
    mark.entity = event.entity;
}

/// The marks are drawn into the rectangle of the mark area that has this top left corner.
void CHUDCompas::DrawMarks(XVec2 topLeft, float heading) {
    // A script that leaves out mapwidth gives the marks no area to be placed in.
    if (!g_pHudWorld || m_markArea.x == 0.0f) return;
    for (Mark& mark : m_marks) {
        if (!m_sonar || mark.kind == CompassMarkKind::GreenUnit) DrawMark(mark, topLeft, heading);
    }
}

void CHUDCompas::DrawMark(Mark& mark, XVec2 topLeft, float heading) {
    if (const std::optional<HudEntity> entity = g_pHudWorld->FindEntity(mark.entity)) mark.position = entity->origin;

    const XVec2 onLayer = g_pHudWorld->WorldToMap(mark.position) - m_map.viewer;
    const XVec2 offset = {onLayer.x * m_map.scale.x, onLayer.y * m_map.scale.y};
    const float radius = Min(LengthOf(offset) / m_markArea.x, 1.0f);

    // The sonar's alpha wraps: it is full as the ring passes the mark, and spent when the next one arrives. A mark
    // that its kind keeps from being drawn takes its place all the same: the place is saved with it, and kept when the
    // mark turns into a kind that the sonar shows.
    const int alpha = m_sonar ? Truncate(255 * (1 + radius - GetSweep())) % 256 : kOpaqueAlpha;
    if (alpha > kSonarFixAlpha) {
        mark.shownRadius = radius;
        mark.shownAngle = std::atan2(offset.y, offset.x) + kPi;
    }
    const std::optional<MarkLook> look = GetMarkLook(mark, radius < 1.0f);
    if (!look) return;
    const uint32_t tint = m_sonar ? WithAlphaByte(look->color, alpha) : look->color;

    const float angle = mark.shownAngle + heading;
    const XVec2 half = m_markArea / 2;
    DrawOverlay({.texture = look->texture,
                 .centre = {topLeft.x + half.x - std::sin(angle) * half.x * mark.shownRadius,
                            topLeft.y + half.y + std::cos(angle) * half.y * mark.shownRadius},
                 .size = {look->size, look->size},
                 .color = tint,
                 .rotation = look->pointsOutwards ? angle : 0.0f,
                 .flags = look->flags});
}

std::optional<CHUDCompas::MarkLook> CHUDCompas::GetMarkLook(const Mark& mark, bool inRange) const {
    const XVec3 toEye = g_pHudWorld->GetEyeOrigin() - mark.position;
    const bool isBelow = toEye.y > cl_hud_mark_height->floatValue;
    const bool isAbove = toEye.y < -cl_hud_mark_height->floatValue;

    switch (mark.kind) {
        case CompassMarkKind::RedUnit:
            return MarkLook{m_textures.unit, kDotSize, kRed};
        case CompassMarkKind::GreenUnit:
            return MarkLook{m_textures.unit, kDotSize, kGreen};
        case CompassMarkKind::NearUnit:
            if (LengthOf({toEye.x, toEye.z}) > kNearUnitRange) return std::nullopt;
            return MarkLook{m_textures.unit, kDotSize};
        case CompassMarkKind::Target:
            if (!inRange) return MarkLook{.texture = m_textures.targetOut, .pointsOutwards = true};
            return MarkLook{isBelow ? m_textures.targetBelow : isAbove ? m_textures.targetAbove : m_textures.target};
        case CompassMarkKind::Waypoint:
            return MarkLook{m_textures.waypoint};
        case CompassMarkKind::LevelUnit:
            if (!inRange || isBelow || isAbove) return std::nullopt;
            return MarkLook{.texture = m_textures.unit, .size = kDotSize, .color = kRed, .flags = QuadFlag::Unfiltered};
        case CompassMarkKind::Plane:
            return MarkLook{.texture = inRange ? m_textures.plane : m_textures.planeOut, .pointsOutwards = !inRange};
        case CompassMarkKind::Torpedo:
            return MarkLook{m_textures.torpedo};
        default:
            return std::nullopt;
    }
}

void CHUDCompas::Mark::Serialize(CMedia& archive) {
    auto kindNumber = static_cast<int32_t>(kind);
    archive.ArchiveVec3(position);
    archive.ArchiveInt(kindNumber);
    archive.ArchiveInt(id);
    archive.ArchiveInt(entity);
    archive.ArchiveFloat(shownRadius);
    archive.ArchiveFloat(shownAngle);
    kind = static_cast<CompassMarkKind>(kindNumber);
}

void CHUDCompas::Serialize(CMedia& archive) {
    auto count = static_cast<uint32_t>(m_marks.Count());
    archive.ArchiveUInt(count);
    for (uint32_t i = 0; i < count && !archive.HasFailed(); ++i) {
        auto slot = static_cast<uint32_t>(archive.IsSaving() ? m_marks.begin()[i].slot : kMaxMarks);
        archive.ArchiveUInt(slot);

        // A damaged save may name a slot beyond the store: its mark is read, to keep the archive in step, and dropped.
        Mark dropped;
        Mark* mark = m_marks.Claim(static_cast<int>(slot));
        (mark ? *mark : dropped).Serialize(archive);
    }
}
