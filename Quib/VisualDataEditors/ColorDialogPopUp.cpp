/*
 * Shows a palette picture over a panel of channel numbers, two buttons and two swatches, and lets
 * the left button pick a colour by press or drag. Both mouse handlers end in Pick, which turns the
 * event's point into a palette point and sets the colour and the marker. ShowColor carries the
 * colour into the number fields, while DrawContent hands it to the swatches. The buttons get no
 * handler here, so the owner registers its own once InitInstance has succeeded.
 */
#include "Quib/VisualDataEditors/ColorDialogPopUp.h"

#include "Quib/Controls/Button.h"
#include "Quib/Controls/Label.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "Quib/VisualDataEditors/SpinEdit.h"

OBJ_WITH_PROPS_CPP_DECL(CColorDialogPopUp);

namespace {

constexpr int kPanelHeight = 48;
constexpr int kMargin = 4;
constexpr int kLabelWidth = 16;
constexpr int kFieldWidth = 36;
constexpr int kFieldPitch = 62;
constexpr int kLowerRow = 20;
constexpr TPoint2D kButtonSize{50, 20};
constexpr int kOkFromRight = 64;
constexpr int kCancelFromRight = 118;
constexpr TPoint2D kSwatchSize{40, 20};

}  // namespace

void CColorDialogPopUp::Register() {
    REGISTER_CLASS_INTERNAL(CColorDialogPopUp, CPopUpWindow, ECIF_GUI_PART);
}

CColorDialogPopUp::CColorDialogPopUp() {
    draw_flags.Clear(ControlDraw::do_fill_alpha);
}

int CColorDialogPopUp::InitInstance() {
    if (const int error = CPopUpWindow::InitInstance()) return error;
    m_palette.CreateImage();
    // The panel adds to the height only. With a border of 1 the window is 258 wide and 256 + 2 +
    // 48 = 306 high.
    size = ColorPalette::kSize + 2 * border_size + TPoint2D(0, kPanelHeight);

    auto* panel = PlaceChild<CBaseControl>(*this, {}, {0, kPanelHeight});
    if (!panel || !CreateFields(*panel)) return -1;
    panel->draw_flags.Clear(ControlDraw::header);
    panel->window_color = Opaque(panel->window_color);
    panel->SetAlign(TAlign::bottom);

    // Both buttons are placed from the right edge. In a window 258 wide, Ok spans 194 to 244 and
    // Cancel 140 to 190.
    bt_ok = PlaceChild<CButton>(*panel, {size.x - kOkFromRight, kLowerRow}, kButtonSize, "Ok");
    bt_cancel = PlaceChild<CButton>(*panel, {size.x - kCancelFromRight, kLowerRow}, kButtonSize, "Cancel");
    if (!bt_ok || !bt_cancel) return -1;
    if (const int error = m_palette.LoadBitmap()) return error;
    return swatches.Create(*panel, {kMargin, kLowerRow}, kSwatchSize, kMargin) ? 0 : -1;
}

bool CColorDialogPopUp::CreateFields(CBaseControl& panel) {
    int index = 0;
    for (const char* name : {"R", "G", "B", "A"}) {
        // The columns start at 4, 66, 128 and 190. The last field ends at 190 + 16 + 36 = 242,
        // within the palette's width of 256.
        const int x = kMargin + index * kFieldPitch;
        if (!PlaceChild<CLabel>(panel, {x, 0}, {kLabelWidth, 0}, name)) return false;
        if (!(fields[index++] = PlaceChild<CSpinEdit>(panel, {x + kLabelWidth, 0}, {kFieldWidth, 0}))) return false;
    }
    return true;
}

void CColorDialogPopUp::ShowColor(TColor32 wanted) {
    int index = 0;
    for (const int channel : {RedOf(color), GreenOf(color), BlueOf(color), AlphaOf(color)}) {
        if (CSpinEdit* field = fields[index++]) field->SetValueInt64(channel);
    }
    // A colour that the palette lacks moves the cross to (-10, -10). Its arms reach at most 7
    // further, so they end at -3, outside the picture.
    marker = m_palette.Find(wanted).value_or(kNoMarker);
}

int CColorDialogPopUp::OnMouseDown(CMouseEvent* event) {
    const int result = CBaseControl::OnMouseDown(event);
    Pick(*event);
    return result;
}

int CColorDialogPopUp::OnMouseMove(CMouseEvent* event) {
    const int result = CBaseControl::OnMouseMove(event);
    Pick(*event);
    return result;
}

void CColorDialogPopUp::Pick(const CMouseEvent& event) {
    // A move with the left button held passes this test too, which is what makes dragging work.
    if (event.sender != this || !IsLeftButtonAlone(event.butons)) return;
    // The palette is drawn inside the border, whereas the event counts from the outer corner.
    const TPoint2D point = event.coords - GetClientOrigin();
    if (const std::optional<TColor32> picked = m_palette.GetColorAt(point)) {
        color = *picked;
        ShowColor(color);
        // This must follow ShowColor, which puts the marker on the first pixel of that colour.
        // Where a colour occurs more than once, the cross would otherwise jump away from the
        // mouse.
        marker = point;
    }
}

void CColorDialogPopUp::DrawContent(TPoint2D /*origin*/, const TRect2D& clip, CRendererWrapper& renderer) {
    if (!Draws(ControlDraw::window_content)) return;
    // Done before the clip test, so code that changes only the colour need not update the swatches
    // itself.
    swatches.Show(color);
    const std::optional<TRect2D> area = BeginContent(clip, renderer);
    if (!area) return;
    if (const CImage* image = m_palette.GetImage()) {
        renderer.DrawImage(image, TRect2D::FromSize({}, image->size), image->color, kWholeImage);
    }
    DrawTextAndSelection(*area, renderer);
    DrawMarker(renderer);
}

// A cross with an open centre.
void CColorDialogPopUp::DrawMarker(CRendererWrapper& renderer) const {
    // Offsets from the marker: at (100, 50) the horizontal strokes run from 94 to 99 and from 101
    // to 107, so the picked pixel stays visible.
    constexpr TPoint2D kArms[][2] = {{{-6, 0}, {-1, 0}}, {{1, 0}, {7, 0}}, {{0, -6}, {0, -1}}, {{0, 1}, {0, 7}}};
    const TColor32 blink = renderer.GetBlinkColor();
    for (const auto& [from, to] : kArms) {
        renderer.MoveTo(marker + from);
        renderer.LineTo(marker + to, blink);
    }
}
