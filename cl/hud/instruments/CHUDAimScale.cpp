/*
 * Draws a heading tape for one entity, lays a mask over it and then asks the world for water drops
 * at intervals. SetEntity is where the state changes: it keeps the number, sets the visibility and
 * clears the drops when there is no entity. Draw looks that number up anew each time, so it draws
 * nothing once the entity can no longer be found. Only the number goes into the archive; loading
 * passes it through SetEntity again to restore the rest.
 */
#include "cl/hud/instruments/CHUDAimScale.h"

#include <cmath>

#include "cl/hud/ElementDesc.h"
#include "cl/hud/IHudWorld.h"
#include "engine/CMedia.h"
#include "engine/Draw.h"

namespace {

constexpr float kFullTurn = 360.0f;
constexpr float kDropInterval = 0.3f;  // seconds
constexpr uint32_t kClearWhite = WithAlphaByte(kColorWhite, 0);

/// From 0 up to a full turn. A heading that wavers about 0 does not jump to the other end.
float NormalizeHeading(float degrees) {
    constexpr float kTolerance = 0.0001f;
    const float heading = std::fmod(degrees, kFullTurn);
    // fmod keeps the sign of its input, so -90 gives 270 here. A value such as -0.00005 falls
    // through to the next line and becomes 0 instead of nearly 360.
    if (heading < -kTolerance) return heading + kFullTurn;
    return heading < kTolerance ? 0.0f : heading;
}

}  // namespace

struct CHUDAimScale::Desc final : ElementDesc {
    Desc() : ElementDesc(kType) {}

    void AddOwnKeywords(StructTable& table) override {
        AddSizeKeywords(table, size);
        table.Optional("scale_factor", scaleFactor);
        table.Optional("shader", shader);
        table.Optional("mask_shader", maskShader);
    }

    XVec2 size = {100.0f, 100.0f};
    float scaleFactor = 1.0f;
    XString shader;
    XString maskShader;
};

std::unique_ptr<ElementDesc> CHUDAimScale::MakeDesc() {
    return std::make_unique<Desc>();
}

void CHUDAimScale::Load(const ElementDesc& desc) {
    CHUDElement::Load(desc);
    const auto& own = static_cast<const Desc&>(desc);
    m_size = own.size;
    m_scaleFactor = own.scaleFactor;
    m_scaleTexture = LoadOptionalTexture(own.shader);
    m_maskTexture = LoadOptionalTexture(own.maskShader);
}

void CHUDAimScale::Serialize(CMedia& archive) {
    archive.ArchiveInt(m_entity);
    // Reading the number alone would leave the visibility as it was before loading.
    if (archive.IsLoading()) SetEntity(m_entity);
}

void CHUDAimScale::SetEntity(int32_t entity) {
    m_entity = entity;
    if (entity == kNoEntity && g_pHudWorld) g_pHudWorld->ClearScreenDrops();
    SetVisible(entity != kNoEntity);
}

void CHUDAimScale::Draw() {
    if (!g_pHudWorld || !IsVisible()) return;
    const std::optional<HudEntity> entity = g_pHudWorld->FindEntity(m_entity);
    if (!entity) return;

    DrawTape(entity->yaw);
    DrawOverlay({.texture = m_maskTexture});
    SpawnDrops();
}

void CHUDAimScale::DrawTape(float entityYaw) const {
    // The place in the texture that belongs at the centre of the tape. A heading of 90 with a yaw
    // of 0 gives 0.25; with a scale factor of 0.5 the halves then show -0.25 to 0.25 and 0.25 to
    // 0.75.
    const float middle = 0.5f - (NormalizeHeading(g_pHudWorld->GetHeading()) + entityYaw) / kFullTurn;
    // Each half is centred a quarter of the width from the position: at a width of 100 they are 50
    // wide, centred at -25 and 25, and so meet at the position.
    const auto drawHalf = [this](float side, float left, float right, uint32_t leftColor, uint32_t rightColor) {
        DrawOverlay({.texture = m_scaleTexture,
                     .centre = GetPosition() + XVec2{side * m_size.x / 4, 0.0f},
                     .size = {m_size.x / 2, m_size.y},
                     .color = leftColor,
                     .window = {.left = left, .right = right},
                     .rightColor = &rightColor});
    };
    // The tape fades out towards both ends. Both halves meet at the middle itself, not at a sum that rounds near it.
    drawHalf(-1.0f, middle - m_scaleFactor, middle, kClearWhite, color);
    drawHalf(1.0f, middle, middle + m_scaleFactor, color, kClearWhite);
}

void CHUDAimScale::SpawnDrops() {
    // Counts down from the interval and starts again from its full length, so a long frame yields
    // one drop and not several.
    m_dropTimer -= g_pHudWorld->GetEffectFrameStep();
    if (m_dropTimer >= 0.0f) return;
    m_dropTimer = kDropInterval;
    g_pHudWorld->SpawnScreenDrop();
}
