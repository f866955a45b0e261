/*
 * Shows a text aligned about its position. SetText keeps the text as given in m_source and makes
 * m_display from it, wrapped if there is a width; measuring and drawing use m_display, while
 * scripts read the source back. GetSize measures at first need and keeps the result in
 * m_measuredSize, so a change of text or scale has to reset it. GetX and GetY answer with the
 * centre of the text, whereas Draw starts from the base class's position.
 */
#include "cl/hud/elements/CHUDText.h"

#include "base/Text.h"
#include "cl/core/BitmapFont.h"
#include "cl/hud/CHUD.h"
#include "cl/hud/ElementDesc.h"

namespace {

/// Any number that names neither side means the centre.
TextAlign ToAlign(int number) {
    const auto align = static_cast<TextAlign>(number);
    return align == TextAlign::Start || align == TextAlign::End ? align : TextAlign::Centre;
}

/// How much of its size a text reaches back from its position.
float ShareBefore(TextAlign align) {
    // Half the enumerator's number is the share, so renumbering TextAlign would shift aligned
    // texts.
    return static_cast<float>(align) / 2;
}

}  // namespace

struct CHUDText::Desc final : ElementDesc {
    Desc() : ElementDesc(kType) {}

    void AddOwnKeywords(StructTable& table) override {
        table.Optional("text", text);
        table.Optional("fontname", fontName);
        table.Optional("scale", scale);
        table.Optional("verticalalign", vAlign);
        table.Optional("horizontalalign", hAlign);
        table.Optional("width", width);
    }

    void Validate() override {
        // An empty name counts as not given and passes; only a name that is given and not
        // understood is an error.
        if (!vAlign.IsEmpty() && !ParseVerticalAlign(vAlign)) ThrowError("Incorrect vertical align value");
        if (!hAlign.IsEmpty() && !ParseHorizontalAlign(hAlign)) ThrowError("Incorrect horizontal align value");
    }

    XString text;
    XString fontName;
    float scale = 1.0f;
    XString vAlign;
    XString hAlign;
    // SetText wraps only for a width above 0, so this default leaves the text's lines as they are.
    float width = -1.0f;
};

std::unique_ptr<ElementDesc> CHUDText::MakeDesc() {
    return std::make_unique<Desc>();
}

void CHUDText::Load(const ElementDesc& desc) {
    CHUDElement::Load(desc);
    const auto& own = static_cast<const Desc&>(desc);
    m_vAlign = ParseVerticalAlign(own.vAlign).value_or(TextAlign::Start);
    m_hAlign = ParseHorizontalAlign(own.hAlign).value_or(TextAlign::Start);
    // SetText below wraps with the width and the scale, so both must be set before it runs, just
    // as the font must.
    m_width = own.width;
    m_scale = own.scale;
    // The font comes before the text, so that the script's text is wrapped with the font that draws it, and its lines
    // fit the width as every later text's do.
    m_font = HUD()->FindFont(own.fontName);
    SetText(Utf8ToWide(own.text));
}

CBitmapFont* CHUDText::GetFont() const {
    // The fallback is looked up at each call and not stored in m_font. The result can be null,
    // which the callers check for.
    return m_font ? m_font : HUD()->FindFont({});
}

void CHUDText::SetText(std::u16string_view text) {
    m_source.Assign(text);
    m_measuredSize.reset();

    const CBitmapFont* font = GetFont();
    if (font && m_width > 0.0f) {
        // The extra place is for the closing zero that marks the end of the wrapped text.
        char16_t wrapped[HudText::kMaxLength + 1];
        font->WrapText(m_width, m_scale, m_source, wrapped);
        m_display.Assign(wrapped);
    } else {
        m_display.Assign(m_source.View());
    }
}

void CHUDText::SetVAlign(int align) {
    m_vAlign = ToAlign(align);
    m_measuredSize.reset();
}

void CHUDText::SetHAlign(int align) {
    m_hAlign = ToAlign(align);
    m_measuredSize.reset();
}

XVec2 CHUDText::GetSize() const {
    // Measured on the display text, so line breaks from wrapping count towards the size.
    if (!m_measuredSize) {
        const CBitmapFont* font = GetFont();
        const TextExtent extent = font ? font->GetTextExtent(m_scale, m_display) : TextExtent();
        m_measuredSize = XVec2{static_cast<float>(extent.width), static_cast<float>(extent.height)};
    }
    return *m_measuredSize;
}

XVec2 CHUDText::GetCornerOffset() const {
    const XVec2 size = GetSize();
    // The way from the position to the text's top left corner: a text 100 wide with a share of 0.5
    // starts 50 to the left of it.
    return {-size.x * ShareBefore(m_hAlign), -size.y * ShareBefore(m_vAlign)};
}

double CHUDText::GetX() const {
    // Corner plus half the size is the centre. For a text 100 wide it lies 50 right of the
    // position with a share of 0, on it with 0.5, and 50 left of it with 1.
    return CHUDElement::GetX() + GetCornerOffset().x + GetSize().x / 2;
}

double CHUDText::GetY() const {
    return CHUDElement::GetY() + GetCornerOffset().y + GetSize().y / 2;
}

HudValue CHUDText::GetValue(ValueCode code) const {
    switch (code) {
        case ValueCode::TextScale:
            return m_scale;
        case ValueCode::TextVAlign:
            return GetVAlign();
        case ValueCode::TextHAlign:
            return GetHAlign();
        case ValueCode::TextBody:
            // The text as it was set, not the wrapped one. The view points into m_source, so it
            // must be used before the next SetText and while the element lives.
            return m_source.View();
        default:
            return CHUDElement::GetValue(code);
    }
}

bool CHUDText::SetValue(ValueCode code, const HudValue& value) {
    switch (code) {
        case ValueCode::TextScale:
            m_scale = std::get<float>(value);
            m_measuredSize.reset();
            return true;
        case ValueCode::TextVAlign:
            // The setter turns an unknown number into the centre, so a script cannot store an
            // alignment that does not exist.
            SetVAlign(std::get<int32_t>(value));
            return true;
        case ValueCode::TextHAlign:
            SetHAlign(std::get<int32_t>(value));
            return true;
        case ValueCode::TextBody:
            SetText(std::get<std::u16string_view>(value));
            return true;
        default:
            return CHUDElement::SetValue(code, value);
    }
}

void CHUDText::Draw() {
    CBitmapFont* font = GetFont();
    if (!font || m_display.IsEmpty() || !IsVisible()) return;
    const XVec2 offset = GetCornerOffset();
    // The base class's position is needed here: GetX and GetY of this class already include the
    // offset and half the size, so the text would be shifted twice.
    font->DrawText(Truncate(CHUDElement::GetX() + offset.x), Truncate(CHUDElement::GetY() + offset.y), color, m_scale,
                   1.0f, m_display);
}
