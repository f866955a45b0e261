/*
 * Draws one texture, handed over through SetPicture, as an overlay of the size the script gave,
 * and draws nothing until there is a texture.
 */
#include "cl/hud/elements/CHUDGameItem.h"

#include "cl/hud/ElementDesc.h"
#include "engine/Draw.h"

struct CHUDGameItem::Desc final : ElementDesc {
    Desc() : ElementDesc(kType) {}

    void AddOwnKeywords(StructTable& table) override { AddSizeKeywords(table, size); }

    XVec2 size{};
};

std::unique_ptr<ElementDesc> CHUDGameItem::MakeDesc() {
    return std::make_unique<Desc>();
}

void CHUDGameItem::Load(const ElementDesc& desc) {
    CHUDElement::Load(desc);
    const auto& own = static_cast<const Desc&>(desc);
    m_size = own.size;
    // Draw tints with this copy, so a later change of the element's own colour does not reach the
    // picture.
    m_pictureColor = own.color;
}

void CHUDGameItem::Draw() {
    if (m_picture == kNoHandle || !IsVisible()) return;
    DrawOverlay({.texture = m_picture, .centre = GetPosition(), .size = m_size, .color = m_pictureColor});
}
