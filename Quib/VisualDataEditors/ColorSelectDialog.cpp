/*
 * Builds a form that mixes a colour from channel rows, each a scroll bar and a spin edit kept in
 * step. A change travels up by EV_VALUE_CHANGED, from the bar or spin to its row and from the row
 * to the dialog, which packs the four channels. SetColor then sends the result down to the rows,
 * the number field and the swatches. Both classes hold an m_isChanging flag during this, so events
 * raised by their own writes do not start another round.
 */
#include "Quib/VisualDataEditors/ColorSelectDialog.h"

#include "Quib/Controls/Button.h"
#include "Quib/Controls/Label.h"
#include "Quib/Controls/ScrollBar.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/VisualDataEditors/NumericSpin.h"
#include "platform/AnsiLiteral.h"

OBJ_WITH_PROPS_CPP_DECL(CColorValueSetup);
OBJ_WITH_PROPS_CPP_DECL(CColorSelectDialog);

namespace {

constexpr int kChannelMax = 255;

constexpr TPoint2D kRowSize{340, 24};
constexpr int kLabelWidth = 50;
constexpr int kBarWidth = 200;
constexpr int kSpinWidth = 50;
constexpr int kThumbLength = 5;
constexpr int kGap = 10;

constexpr TPoint2D kDialogSize{640, 340};
constexpr TPoint2D kFirstRowPos{280, 20};
constexpr int kRowPitch = kRowSize.y + 6;
constexpr TPoint2D kFirstButtonPos{10, 280};
constexpr TPoint2D kButtonSize{80, 25};
constexpr TPoint2D kSwatchPos{300, 230};
constexpr TPoint2D kSwatchSize{80, 80};
constexpr TPoint2D kPalettePos{10, 10};
constexpr int kPaletteFrame = 4;
constexpr TPoint2D kColorLabelPos{480, 230};
constexpr TPoint2D kColorFieldPos{480, 256};
constexpr int kColorFieldWidth = 100;

constexpr const char* kRowNames[CColorSelectDialog::kRowCount] = {"Red", "Green", "Blue", "Alpha",
                                                                  "Hue", "Sat",   "Value"};

}  // namespace

void CColorValueSetup::Register() {
    REGISTER_CLASS_INTERNAL(CColorValueSetup, CBaseControl, ECIF_GUI_DEFAULT);
}

int CColorValueSetup::InitInstance() {
    if (const int error = CBaseControl::InitInstance()) return error;
    size = kRowSize;
    draw_flags.Clear(ControlDraw::border | ControlDraw::header | ControlDraw::do_fill_alpha);

    // The bar starts at 60 and ends at 260, and the spin runs from 270 to 320 in a row 340 wide.
    constexpr int kBarLeft = kLabelWidth + kGap;
    label = PlaceChild<CLabel>(*this, {}, {kLabelWidth, 0}, "Label");
    scroll_bar = PlaceChild<CScrollBar>(*this, {kBarLeft, 0}, {kBarWidth, 0});
    spin = PlaceChild<CSpinEdit64>(*this, {kBarLeft + kBarWidth + kGap, 0}, {kSpinWidth, 0});
    if (!label || !scroll_bar || !spin) return -1;

    scroll_bar->RemoveArrowsAndPicture();
    scroll_bar->scroller->scroll_size = kThumbLength;
    scroll_bar->border_size = 1;
    scroll_bar->draw_flags.Set(ControlDraw::border);
    spin->spin_data.flags.Set(SpinFlag::min_limit | SpinFlag::max_limit);
    spin->spin_data.max = kChannelMax;

    // The handlers are registered last, so none of the setup above can reach OnValueChanged.
    spin->RegisterExternalHandler(EV_VALUE_CHANGED, &CColorValueSetup::OnValueChanged, this);
    scroll_bar->RegisterExternalHandler(EV_VALUE_CHANGED, &CColorValueSetup::OnValueChanged, this);
    return 0;
}

int CColorValueSetup::GetValue() const {
    // The scroll bar holds the row's value; the spin is read only when it is the sender of a
    // change.
    return scroll_bar ? scroll_bar->value : 0;
}

void CColorValueSetup::SetValue(int value) {
    if (scroll_bar) scroll_bar->value = value;
    if (spin) spin->SetValueInt64(value);
}

void CColorValueSetup::OnValueChanged(CBaseControl* sender) {
    // SetValue writes both the bar and the spin. Changes they report meanwhile stop here, so
    // listeners hear of one user action once.
    if (m_isChanging) return;
    const DispatchScope scope;
    m_isChanging = true;
    // When the user types, the bar still has the old number, so the spin's text is read instead.
    // Typing 300 gives 255 and -5 gives 0, and SetValue puts the kept number into both controls.
    const int wanted = spin && sender == spin.Get() ? static_cast<int32_t>(spin->GetTextAsInt64()) : GetValue();
    // The spin takes any typed number, and a channel beyond 0..255 would spill into its neighbours when the dialog
    // packs the four into one colour, so the row keeps to the range and shows the number it kept.
    SetValue(Clamp(wanted, 0, kChannelMax));
    // The flag stays set during this call because the dialog answers it with SetColor, which calls
    // SetValue on this same row.
    CallExternalHandler(EV_VALUE_CHANGED, this);
    m_isChanging = false;
}

void CColorSelectDialog::Register() {
    REGISTER_CLASS_INTERNAL(CColorSelectDialog, CBaseForm, ECIF_GUI_DEFAULT).Palette("Forms");
}

int CColorSelectDialog::InitInstance() {
    if (const int error = CBaseForm::InitInstance()) return error;
    caption.text = "Выбор цвета"_ansi;
    // Needed before CreatePaletteButton, which dereferences the image.
    m_palette.CreateImage();
    size = kDialogSize;
    abilities.Clear(kSizable);
    draw_flags.Set(ControlDraw::screen_positioned);
    window_color = Opaque(window_color);

    if (!CreateRows() || !CreateButtons()) return -1;
    if (const int error = m_palette.LoadBitmap()) return error;
    // The chain stops at the first part that cannot be made, and the form then reports -1.
    return swatches.Create(*this, kSwatchPos, kSwatchSize, kGap) && CreatePaletteButton() && CreateColorField() ? 0
                                                                                                                : -1;
}

bool CColorSelectDialog::CreateRows() {
    for (int index = 0; index < kRowCount; ++index) {
        // The empty size keeps the row's own 340 by 24. Rows lie 30 apart from y = 20, so the
        // seventh covers 200 to 224 and ends above the swatches at 230.
        auto* row = PlaceChild<CColorValueSetup>(*this, kFirstRowPos + TPoint2D(0, index * kRowPitch), {});
        if (!row) return false;
        // Replaces the placeholder caption. The label needs no test, since a row without one fails
        // its InitInstance.
        row->label->caption.text = kRowNames[index];
        row->RegisterExternalHandler(EV_VALUE_CHANGED, &CColorSelectDialog::OnValueChanged, this);
        rows[index] = row;
    }
    return true;
}

bool CColorSelectDialog::CreateButtons() {
    int index = 0;
    for (const char* title : {"Ok", "Cancel", "Reset"}) {
        const TPoint2D place = kFirstButtonPos + TPoint2D(index * (kButtonSize.x + kGap), 0);
        auto* button = PlaceChild<CButton>(*this, place, kButtonSize, title);
        if (!button) return false;
        // The tags are 0 for Ok, 1 for Cancel and 2 for Reset.
        button->tag = index++;
    }
    return true;
}

bool CColorSelectDialog::CreatePaletteButton() {
    // The button is 260 by 260 from (10, 10), so it ends at y = 270, just above the row of buttons
    // at 280.
    auto* button = PlaceChild<CImageButton>(*this, kPalettePos, ColorPalette::kSize + kPaletteFrame);
    if (!button) return false;
    button->im_default->Assign(*m_palette.GetImage());
    button->abilities.Clear(Ability::can_click);
    return true;
}

bool CColorSelectDialog::CreateColorField() {
    if (!PlaceChild<CLabel>(*this, kColorLabelPos, {}, "Color Value")) return false;
    if (!(color_field = PlaceChild<CSpinEdit64>(*this, kColorFieldPos, {kColorFieldWidth, 0}))) return false;
    color_field->RegisterExternalHandler(EV_VALUE_CHANGED, &CColorSelectDialog::OnValueChanged, this);
    return true;
}

void CColorSelectDialog::OnValueChanged(CBaseControl* sender) {
    // SetColor writes to the rows and to the number field, which all report to this handler. The
    // flag keeps those reports from packing a colour while only some rows have their new number.
    if (m_isChanging) return;
    m_isChanging = true;
    if (color_field && sender == color_field.Get()) {
        // The cast keeps the low 32 bits, so -1 becomes 0xFFFFFFFF, opaque white.
        SetColor(static_cast<TColor32>(color_field->GetTextAsInt64()));
    } else {
        // At most one row matches. A hue, saturation or value row matches none and leaves the
        // colour as it is. PackColor takes alpha first, unlike the Row order, which starts with
        // red.
        for (const Row row : {kRed, kGreen, kBlue, kAlpha}) {
            if (sender == rows[row].Get())
                SetColor(PackColor(GetChannel(kAlpha), GetChannel(kRed), GetChannel(kGreen), GetChannel(kBlue)));
        }
    }
    m_isChanging = false;
}

void CColorSelectDialog::SetColor(TColor32 color) {
    // Indexed by Row, so the order must stay that of kRed to kAlpha. For 0x80FF4000 the entries
    // are 255, 64, 0 and 128.
    const int channels[] = {RedOf(color), GreenOf(color), BlueOf(color), AlphaOf(color)};
    for (const Row row : {kRed, kGreen, kBlue, kAlpha}) {
        if (rows[row]) rows[row]->SetValue(channels[row]);
    }
    if (color_field) color_field->SetValueInt64(color);
    swatches.Show(color);
}
