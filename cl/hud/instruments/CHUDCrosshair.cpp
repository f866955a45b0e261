/*
 * Draws a crosshair whose gap follows the spread, or shows a linked sprite in its place while the
 * weapon is blocked. SetBlocked only records the state; Draw acts on it, switching the sprite and
 * moving the weapon offset a little closer to its target each frame. The bars take their colour,
 * width and type from console variables on each draw, so a change shows at once.
 */
#include "cl/hud/instruments/CHUDCrosshair.h"

#include <cmath>

#include "cl/core/ClientGlobals.h"
#include "cl/core/Variables.h"
#include "cl/hud/ElementDesc.h"
#include "cl/hud/HudColors.h"
#include "cl/hud/IHudWorld.h"
#include "engine/CMedia.h"
#include "engine/Draw.h"

namespace {

/// The value of "cl_crosshair_type" that adds a dot.
constexpr int32_t kTypeWithDot = 0;
constexpr float kOffsetTolerance = 0.001f;

}  // namespace

struct CHUDCrosshair::Desc final : ElementDesc {
    Desc() : ElementDesc(kType) {}

    void AddOwnKeywords(StructTable& table) override { table.Optional("block_sprite", blockSprite); }

    XString blockSprite;
};

std::unique_ptr<ElementDesc> CHUDCrosshair::MakeDesc() {
    return std::make_unique<Desc>();
}

void CHUDCrosshair::Load(const ElementDesc& desc) {
    CHUDElement::Load(desc);
    m_barTexture.Load("textures/system/white");
}

void CHUDCrosshair::ResolveLinks(const ElementDesc& desc) {
    CHUDElement::ResolveLinks(desc);
    // The base class resolves its own links first; the sprite becomes the partner that Draw shows
    // and hides.
    ResolveLink(ElementLink::Partner, static_cast<const Desc&>(desc).blockSprite);
}

void CHUDCrosshair::Serialize(CMedia& archive) {
    // The archive is read in the order in which it was written, so a field added here must keep
    // one place for both.
    archive.ArchiveFloat(spread);
    archive.ArchiveFloat(barLength);
    archive.ArchiveByte(m_blocked);
    archive.ArchiveFloat(m_weaponOffset);
    archive.ArchiveFloat(m_blockedTime);
}

void CHUDCrosshair::SetBlocked(bool blocked) {
    m_blocked = blocked;
    m_blockedTime = g_pTimer->GetTime();
}

float CHUDCrosshair::GetInnerRadius() const {
    // A spread of 10 gives tan(20 degrees), about 0.36 of the screen centre's y. The doubled angle
    // reaches 90 degrees at a spread of 45, where the tangent grows without bound.
    return kVirtualScreenCentre.y * std::tan(ToRadians(2 * spread));
}

XVec2 CHUDCrosshair::GetSize() const {
    const float diameter = 2 * (GetInnerRadius() + barLength);
    return {diameter, diameter};
}

void CHUDCrosshair::Draw() {
    if (IsVisible()) {
        // Set on every visible draw, so the sprite is also hidden again once the weapon is free.
        if (CHUDElement* blockSprite = GetLink(ElementLink::Partner)) blockSprite->SetVisible(m_blocked);
        if (!m_blocked) DrawBars();
    }
    // Stands outside the visibility test, so the weapon finishes its slide even while the
    // crosshair is hidden.
    SlideWeapon();
}

void CHUDCrosshair::DrawBars() {
    color = ParseColorVariable(*cl_crosshair_color);
    const auto draw = [this, centre = GetPosition()](XVec2 offset, XVec2 size) {
        DrawOverlay({.texture = m_barTexture, .centre = centre + offset, .size = size, .color = color});
    };

    const float thickness = cl_crosshair_width->floatValue;
    // The middle of a bar, which puts its inner end on the radius: a radius of 50 and a length of
    // 10 give 55, and the bar runs from 50 to 60.
    const float distance = GetInnerRadius() + barLength / 2;
    for (const float x : {distance, -distance}) draw({x, 0.0f}, {barLength, thickness});
    for (const float y : {distance, -distance}) draw({0.0f, y}, {thickness, barLength});
    if (cl_crosshair_type->intValue == kTypeWithDot) draw({}, {thickness, thickness});
}

void CHUDCrosshair::SlideWeapon() {
    const float target = m_blocked ? -cl_blocked_wpn_offset->floatValue : 0.0f;
    // Once the offset has arrived, the world is no longer called each frame.
    if (std::abs(target - m_weaponOffset) <= kOffsetTolerance) return;

    const float step = cl_blocked_wpn_speed->floatValue * g_pTimer->GetFrameTime();
    // Moves towards the target by at most one step and does not pass it: from 0 to a target of -5
    // with a step of 1 gives -1, and from -4.5 it gives -5.
    m_weaponOffset = Clamp(target, m_weaponOffset - step, m_weaponOffset + step);
    if (g_pHudWorld) g_pHudWorld->SetWeaponOffset({0.0f, m_weaponOffset, 0.0f});
}
