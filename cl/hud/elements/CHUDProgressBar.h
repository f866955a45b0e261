#pragma once

#include "cl/hud/CHUDElement.h"
#include "engine/Texture.h"

/// A bar that fills from the left; its position is its top left corner. Background and filling each have two caps that
/// keep their shape, and a middle that stretches.
class CHUDProgressBar final : public CHUDElement {
public:
    static constexpr ElementType kType = ElementType::ProgressBar;

    CHUDProgressBar() : CHUDElement(kType) {}
    static std::unique_ptr<ElementDesc> MakeDesc();

    void Load(const ElementDesc& desc) override;
    void Update() override { StepChangesAndTransitions(); }
    void Draw() override;
    void Serialize(CMedia& archive) override;
    XVec2 GetSize() const override { return m_bar.size; }
    HudValue GetValue(ValueCode code) const override;
    bool SetValue(ValueCode code, const HudValue& value) override;

    /// A maximum that is not above 0 keeps the old one.
    void SetProgress(int32_t value, int32_t maximum);

private:
    struct Desc;
    struct Bar {
        XVec2 size{};
        float leftSize = 0.0f;
        float rightSize = 0.0f;
        int32_t value = 0;
        int32_t maximum = 255;
        uint32_t filledColor = kColorWhite;
    };
    struct Strip {
        Texture left;
        Texture middle;
        Texture right;
    };

    void DrawBackground() const;
    void DrawFilling() const;
    /// `start` counts from the bar's left edge. A `shown` part below 1 cuts the texture instead of squeezing it.
    void DrawPiece(TextureHandle texture, float start, float width, uint32_t tint, float shown = 1.0f) const;

    Bar m_bar;
    Strip m_background;
    Strip m_filling;
};
