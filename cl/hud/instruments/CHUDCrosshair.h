#pragma once

#include "cl/hud/CHUDElement.h"
#include "engine/Texture.h"

/// Four bars that open with the spread of the weapon. While the weapon is blocked a sprite shows in their place, and
/// the first-person weapon slides down.
class CHUDCrosshair final : public CHUDElement {
public:
    static constexpr ElementType kType = ElementType::Crosshair;

    CHUDCrosshair() : CHUDElement(kType) {}
    static std::unique_ptr<ElementDesc> MakeDesc();

    void Load(const ElementDesc& desc) override;
    void ResolveLinks(const ElementDesc& desc) override;
    void Draw() override;
    void Serialize(CMedia& archive) override;
    XVec2 GetSize() const override;

    void SetBlocked(bool blocked);

    float spread = 10.0f;  ///< In degrees.
    float barLength = 10.0f;

private:
    struct Desc;

    float GetInnerRadius() const;
    void DrawBars();
    void SlideWeapon();

    Texture m_barTexture;
    bool m_blocked = false;
    float m_weaponOffset = 0.0f;
    float m_blockedTime = 0.0f;
};
