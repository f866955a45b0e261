#pragma once

#include <optional>

#include "cl/hud/CHUDElement.h"
#include "engine/Texture.h"

/// A count shown as a row of like sprites, with the places not yet earned dimmed. In a blink the row glows and flies to
/// another element.
class CHUDRepSprite final : public CHUDElement {
public:
    static constexpr ElementType kType = ElementType::RepSprite;

    CHUDRepSprite() : CHUDElement(kType) {}
    static std::unique_ptr<ElementDesc> MakeDesc();

    void Load(const ElementDesc& desc) override;
    void Update() override { StepChangesAndTransitions(); }
    void Draw() override;
    XVec2 GetSize() const override { return m_row.size; }

    void SetCount(int32_t count) { m_row.value = count; }
    /// Without a target the row blinks in its place.
    void StartBlink(int32_t count, CHUDElement* flyTarget, XVec2 offset);

private:
    struct Desc;
    struct Row {
        XVec2 size{};
        int32_t step = 32;
        int32_t value = 1;
        uint32_t places = 3;
        uint32_t color = kColorWhite;
        bool horizontal = true;
        bool inverse = false;
        float blinkInterval = 0.0f;  ///< What the step has grown by at the end of the flight.
        float flyTime = 2.0f;
        float stayTime = 2.0f;
    };
    struct Blink {
        float start = 0.0f;
        int32_t count = 0;
        XVec2 offset{};
    };

    XVec2 GetStep(float extra) const;
    void DrawPlaces() const;
    void DrawBlink(float age) const;

    Row m_row;
    std::optional<Blink> m_blink;
    Texture m_background;
    Texture m_sprite;
    Texture m_glow;
};
