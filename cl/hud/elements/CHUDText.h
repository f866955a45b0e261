#pragma once

#include <optional>

#include "base/Format.h"
#include "cl/hud/CHUDElement.h"
#include "cl/hud/TextAlign.h"

class CBitmapFont;

/// A text in one of the fonts of the script, wrapped when it has a width. Elements that link to it measure from its
/// centre.
class CHUDText final : public CHUDElement {
public:
    static constexpr ElementType kType = ElementType::Text;

    CHUDText() : CHUDElement(kType) {}
    static std::unique_ptr<ElementDesc> MakeDesc();

    void Load(const ElementDesc& desc) override;
    void Update() override { StepChangesAndTransitions(); }
    void Draw() override;
    double GetX() const override;
    double GetY() const override;
    XVec2 GetSize() const override;
    bool HasSize() const override { return GetFont() != nullptr; }
    HudValue GetValue(ValueCode code) const override;
    bool SetValue(ValueCode code, const HudValue& value) override;

    void SetText(std::u16string_view text);
    /// The format is the system's own, never a text from data.
    template <class... Args>
    void Printf(std::u16string_view format, const Args&... args) {
        SetText(vaW(format, args...));
    }
    const HudText& GetText() const { return m_source; }
    /// 0 top or left, 1 the middle, 2 bottom or right; any other number means the middle.
    void SetVAlign(int align);
    void SetHAlign(int align);
    int GetVAlign() const { return static_cast<int>(m_vAlign); }
    int GetHAlign() const { return static_cast<int>(m_hAlign); }

private:
    struct Desc;

    CBitmapFont* GetFont() const;
    /// The top left corner, measured from the position.
    XVec2 GetCornerOffset() const;

    HudText m_source;
    HudText m_display;  ///< The source, wrapped.
    CBitmapFont* m_font = nullptr;
    float m_width = -1.0f;
    float m_scale = 1.0f;
    TextAlign m_vAlign = TextAlign::Start;
    TextAlign m_hAlign = TextAlign::Start;
    mutable std::optional<XVec2> m_measuredSize;
};
