/*
 * Draws a row of one sprite repeated at a fixed step, over an optional background. Load takes the
 * layout and the textures from the script, SetCount sets how many places are lit, and StartBlink
 * records a moment of the timer. Draw compares that moment with the present one: while the blink
 * lasts, DrawBlink takes the place of the plain row, and afterwards DrawPlaces is back without any
 * state being reset.
 */
#include "cl/hud/elements/CHUDRepSprite.h"

#include <cmath>

#include "cl/core/ClientGlobals.h"
#include "cl/hud/ElementDesc.h"
#include "engine/Draw.h"

namespace {

constexpr int kDimmedAlpha = 0x40;
constexpr float kGlowScales[] = {1.0f, 1.3f, 1.5f};

}  // namespace

struct CHUDRepSprite::Desc final : ElementDesc {
    Desc() : ElementDesc(kType) {}

    void AddOwnKeywords(StructTable& table) override {
        AddSizeKeywords(table, row.size);
        table.Optional("blink_interval", row.blinkInterval);
        table.Optional("blink_fly_time", row.flyTime);
        table.Optional("blink_stay_time", row.stayTime);
        table.Optional("max_sprites", row.places);
        table.Optional("bkshader", background);
        table.Optional("bkcolor", color);
        table.Optional("sprite", sprite);
        table.Optional("sprite_glow", glow);
        table.Optional("prcolor", row.color);
        table.Optional("horizontal", row.horizontal);
        table.Optional("inverse", row.inverse);
        table.Optional("spritestep", row.step);
        table.Optional("spritescount", row.value);
    }

    Row row;
    XString background;
    XString sprite;
    XString glow;
};

std::unique_ptr<ElementDesc> CHUDRepSprite::MakeDesc() {
    return std::make_unique<Desc>();
}

void CHUDRepSprite::Load(const ElementDesc& desc) {
    CHUDElement::Load(desc);
    const auto& own = static_cast<const Desc&>(desc);
    m_row = own.row;
    m_background = LoadOptionalTexture(own.background);
    m_sprite = LoadOptionalTexture(own.sprite);
    m_glow = LoadOptionalTexture(own.glow);
}

void CHUDRepSprite::StartBlink(int32_t count, CHUDElement* flyTarget, XVec2 offset) {
    // A second call replaces a running blink and starts it over. The blink has its own count, so
    // SetCount does not change what flies.
    m_blink = Blink{.start = g_pTimer->GetTime(), .count = count, .offset = offset};
    SetLink(ElementLink::Partner, flyTarget);
}

void CHUDRepSprite::Draw() {
    if (!IsVisible()) return;
    if (m_background.IsLoaded()) {
        DrawOverlay({.texture = m_background, .centre = GetPosition(), .size = m_row.size, .color = color});
    }
    if (!m_sprite.IsLoaded()) return;

    // Before the first blink there is none: a start at 0 would hide the row for the timer's first seconds. And a blink
    // whose start lies ahead, because the timer has been set back since, is over: counted from then it would last
    // until the timer caught up, with the row flying away from its target.
    const float age = m_blink ? g_pTimer->GetTime() - m_blink->start : -1.0f;
    // With the default times of 2 and 2 the blink covers ages from 0 to just below 4. Outside it,
    // a value of 0 hides the dimmed places as well.
    if (age >= 0.0f && age < m_row.flyTime + m_row.stayTime) {
        DrawBlink(age);
    } else if (m_row.value != 0) {
        DrawPlaces();
    }
}

XVec2 CHUDRepSprite::GetStep(float extra) const {
    // Inverse turns a step of 32 into -32, so the row runs towards smaller coordinates.
    const float length = static_cast<float>(m_row.step) * (m_row.inverse ? -1.0f : 1.0f) + extra;
    return m_row.horizontal ? XVec2{length, 0.0f} : XVec2{0.0f, length};
}

void CHUDRepSprite::DrawPlaces() const {
    XVec2 centre = GetPosition();
    // 64 bits hold both the unsigned number of places and the signed value, so a negative value
    // dims the whole row instead of comparing as a huge unsigned number.
    for (int64_t place = 0; place < m_row.places; ++place, centre += GetStep(0.0f)) {
        const uint32_t tint = place < m_row.value ? m_row.color : WithAlphaByte(m_row.color, kDimmedAlpha);
        DrawOverlay({.texture = m_sprite, .centre = centre, .size = m_row.size, .color = tint});
    }
}

void CHUDRepSprite::DrawBlink(float age) const {
    XVec2 centre = GetPosition();
    float flown = 0.0f;
    if (const CHUDElement* target = GetLink(ElementLink::Partner)) {
        // A flight time of 0 counts as already flown and is not divided by. The target's position
        // is read at each draw, so the row follows a target that moves.
        flown = age < m_row.flyTime ? age / m_row.flyTime : 1.0f;
        centre += (target->GetPosition() + m_blink->offset - centre) * flown;
    }

    // Draw calls this only with an age from 0 to below the sum, so the sum is above 0 and progress
    // stays below 1.
    const float progress = age / (m_row.flyTime + m_row.stayTime);
    // The sine brings the glow from nothing to full strength at half time and back to nothing. The
    // sprites stay opaque for the first half, then fade along with the glow.
    const uint32_t glowColor = WithAlpha(kColorWhite, std::sin(kPi * progress));
    const uint32_t spriteColor = progress < 0.5f ? kColorWhite : glowColor;
    // The row spreads as it flies: with a step of 32 and an interval of 8, sprites are 36 apart
    // halfway and 40 on arrival.
    for (int32_t i = 0; i < m_blink->count; ++i, centre += GetStep(m_row.blinkInterval * flown)) {
        DrawOverlay({.texture = m_sprite, .centre = centre, .size = m_row.size, .color = spriteColor});
        for (const float scale : kGlowScales) {
            DrawOverlay({.texture = m_glow, .centre = centre, .size = m_row.size * scale, .color = glowColor});
        }
    }
}
