/*
 * Lays out and draws a centred box with a title, a wrapped text and an OK label, and tells when it
 * is to close. The constructor wraps and measures the texts once, which fixes the size of the box.
 * Draw places the label and stores its rectangle; Update tests the pointer against that rectangle,
 * so hovering works only after a first Draw.
 */
#include "cl/ui/CUIMessageBox.h"

#include "cl/core/FontSlots.h"
#include "cl/core/Variables.h"
#include "cl/ui/base/FormSpace.h"
#include "engine/Draw.h"

namespace {

constexpr FontSlot kFont = FontSlot::Game;
constexpr float kTextScale = 0.8f;
constexpr size_t kWrapCapacity = 2048;
constexpr std::u16string_view kOk = u"OK";

constexpr XVec2 kCentre = kVirtualScreenCentre;
constexpr float kMinWidth = 200.0f;
constexpr XVec2 kPadding{10.0f, 50.0f};
constexpr XVec2 kBorders{4.0f, 4.0f};  // Of both sides together.
constexpr float kOkMargin = 4.0f;

constexpr uint32_t kBrightColor = 0xffffee9c;
constexpr uint32_t kDimColor = 0xff7f774e;
constexpr uint32_t kPanelColor = 0xff202020;
constexpr uint32_t kTitleColor = 0xffff2010;

XVec2 Measure(std::u16string_view text) {
    return g_pFontSlots ? g_pFontSlots->MeasureFontText(kFont, kTextScale, text) : XVec2();
}

// The width limit is read while the box is being made, so a later change of the variable affects
// only new boxes. The result is copied out of the local buffer.
XStringW Wrap(const XStringW& text) {
    if (!g_pFontSlots) return text;
    char16_t wrapped[kWrapCapacity];
    g_pFontSlots->GetFont(kFont).WrapText(cl_msgbox_max_width->floatValue, kTextScale, text, wrapped);
    return wrapped;
}

void DrawLine(float top, uint32_t color, std::u16string_view text) {
    if (!g_pFontSlots) return;
    g_pFontSlots->DrawFontText(
        {.slot = kFont, .position = {0.0f, top}, .color = color, .scale = kTextScale, .centred = true}, text);
}

}  // namespace

CUIMessageBox::CUIMessageBox(std::u16string_view title, std::u16string_view text) : m_Title(title), m_Text(Wrap(text)) {
    const XVec2 titleSize = Measure(m_Title);
    const XVec2 textSize = Measure(m_Text);
    m_fTitleHeight = titleSize.y;
    m_fTextHeight = textSize.y;
    // A widest line of 300 gives a width of 310, while one of 150 gives 160 and is raised to 200.
    // Title and text heights of 16 and 48 give a height of 114.
    m_Size = {Max(kMinWidth, Max(titleSize.x, textSize.x) + kPadding.x), kPadding.y + titleSize.y + textSize.y};
}

bool CUIMessageBox::Update(XVec2 pointer) {
    const InputMask pressed = m_Input.Pressed();
    // False asks the owner to close the box. A click is judged by the hover state of the previous
    // update, the one Draw used to light the label.
    if (pressed.Has(FormInput::Confirm) || (pressed.Has(FormInput::LeftButton) && m_bOkHovered)) return false;
    m_bOkHovered = IsInside(UIToForm(pointer), m_OkCorner, m_OkSize);
    return true;
}

void CUIMessageBox::Draw() {
    // The panel is drawn whether or not its picture could be loaded.
    DrawOverlay({.texture = m_hPanel, .centre = kCentre, .size = m_Size, .color = kBrightColor});
    // Drawn second and 4 units smaller in each direction, so the bright panel beneath shows as a
    // rim 2 units wide.
    DrawOverlay({.texture = m_hPanel, .centre = kCentre, .size = m_Size - kBorders, .color = kPanelColor});
    DrawLine(kCentre.y - m_Size.y / 2, kTitleColor, m_Title);
    // The text is centred on the box itself, whatever the height of the title.
    DrawLine(kCentre.y - m_fTextHeight / 2, kBrightColor, m_Text);

    // The label gets a line as high as the title's.
    const float okTop = kCentre.y + m_Size.y / 2 - kOkMargin - m_fTitleHeight;
    DrawLine(okTop, m_bOkHovered ? kBrightColor : kDimColor, kOk);
    m_OkSize = Measure(kOk);
    // A label of 24 by 16 gets its corner 12 units left of and 8 above its centre.
    m_OkCorner = XVec2{kCentre.x, okTop + m_fTitleHeight / 2} - m_OkSize / 2;
}
