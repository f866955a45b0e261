#pragma once

#include "cl/hud/CHUDElement.h"
#include "engine/Handles.h"

/// The picture of an item of the inventory, centred on its position. See CHUD::UpdateItemSlots.
class CHUDGameItem final : public CHUDElement {
public:
    static constexpr ElementType kType = ElementType::GameItem;

    CHUDGameItem() : CHUDElement(kType) {}
    static std::unique_ptr<ElementDesc> MakeDesc();

    void Load(const ElementDesc& desc) override;
    /// Only the transitions run: a change recorded for an item never takes effect.
    void Update() override { UpdateTransitions(); }
    void Draw() override;
    XVec2 GetSize() const override { return m_size; }

    /// The texture stays the item description's.
    void SetPicture(TextureHandle picture) { m_picture = picture; }

private:
    struct Desc;

    XVec2 m_size{};
    TextureHandle m_picture = kNoHandle;
    uint32_t m_pictureColor = kColorWhite;
};
