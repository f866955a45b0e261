#include "Quib/Controls/Edit.h"

#include <utility>

#include "Quib/Controls/EditDrawing.h"
#include "Quib/Controls/TextLayoutWalk.h"
#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Math.h"

namespace {

constexpr int kLineHeight = 16;
constexpr TColor32 kCaretColor = 0xffffffff;
constexpr SelectionLook kSelectionLook{.background = 0x7f0000ff};

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CEdit);

void CEdit::Register() {
    RegisterSet<EditFlag>("TEditFlags", {
                                            {"rewrite", EditFlag::rewrite},
                                            {"scrollers", EditFlag::scrollers},
                                            {"allow_carret", EditFlag::allow_carret},
                                        });
    REGISTER_CLASS_INTERNAL(CEdit, CBaseControl, ECIF_GUI_DEFAULT)
        .Palette("Standart")
        .Property("edit_flags", &CEdit::edit_flags, "TEditFlags");
}

CEdit::CEdit() : TextEditModel(text.text, state_flags) {
    size = {200, 2 * border_size + kLineHeight};
    draw_flags.Clear(ControlDraw::header);
    text.align = {TAlign::none, TAlign::center};
}

void CEdit::OnDestroy() {
    HideRendererCaret();
    CBaseControl::OnDestroy();
}

int CEdit::GetCaretOffset() const {
    return MeasureCaretOffset(text, GetCaret());
}

int CEdit::OnKeyPress(CKeyboardEvent* event) {
    CBaseControl::OnKeyPress(event);
    return IsAlive() ? ProcessKey(event->key, event->shift) : 0;
}

int CEdit::ProcessKey(uint32_t key, TButtonMask modifiers) {
    const DispatchScope scope;
    m_caret = GetCaret();
    if (key == kKeyEnter) OnEnterKey();
    if (key == kKeyEscape) OnEscapeKey();
    return ProcessClipboardKey(key, modifiers) ? 0 : ProcessEditingKey(key, modifiers);
}

void CEdit::OnEnterKey() {
    CallExternalHandler(EV_VDE_EDITOR_TO_VALUE, this);
}

void CEdit::OnEscapeKey() {
    CallExternalHandler(EV_VDE_VALUE_TO_EDITOR, this);
}

int CEdit::OnLostFocus() {
    OnEscapeKey();
    return IsAlive() ? CBaseControl::OnLostFocus() : 0;
}

int CEdit::OnMouseClick(CMouseEvent* event) {
    CBaseControl::OnMouseClick(event);
    m_pickPoint = event->coords + top_left;
    ClearSelection();
    return 0;
}

int CEdit::OnMouseDblClick(CMouseEvent* event) {
    const int result = CBaseControl::OnMouseDblClick(event);
    if (result != kNotHandled || !event->butons.HasAny(kMouseButtons)) return result;
    SelectAll();
    return 0;
}

void CEdit::MoveCaretToPoint(TPoint2D point) {
    // A line end or a tab is as high as a space here: the fonts have no glyph for either. At no height a line end
    // would not take a click on its line's last character, which would land on the next line, nor a tab one on the
    // character before it, which would put the caret after that character.
    TextLayoutWalk walk(text);
    do {
        const TPoint2D pen = walk.GetPen();
        if ((pen - walk.GetSpaceSize()).y > point.y) return PlaceCaret(walk.GetIndex());
        // The pen has just passed the character that was hit.
        if ((pen + walk.GetCellSize()).y >= point.y && pen.x >= point.x) return PlaceCaret(walk.GetIndex() - 1);
    } while (walk.Advance());
}

void CEdit::DrawContent(TPoint2D /*origin*/, const TRect2D& clip, CRendererWrapper& renderer) {
    // Docked children, such as the button of a combo box, are taken off.
    const TRect2D area = GetClientRect({});
    const int border = Draws(ControlDraw::border) ? border_size : 0;
    if (!Draws(ControlDraw::window_content) || !BeginArea(TRect2D(area).AddScalar(border), clip, renderer)) return;
    renderer.SetOrigin(GetDrawingScreenPos() + border);
    FillBackground(area, renderer);

    const TPoint2D viewSize = renderer.GetClipRect().GetSize();
    const std::optional<TPoint2D> pickPoint = std::exchange(m_pickPoint, std::nullopt);
    if (edit_flags.Has(EditFlag::allow_carret)) {
        if (pickPoint) MoveCaretToPoint(*pickPoint);
        if (Is(ControlState::active)) DrawCaret(viewSize, renderer);
    }
    DrawEditText(renderer, text, TRect2D::FromSize(top_left, viewSize), GetSelection(), kSelectionLook, m_keptText);
}

void CEdit::DrawCaret(TPoint2D viewSize, CRendererWrapper& renderer) {
    std::optional<TRect2D> caret = FindCaretRect(text, m_caret, IsRewriting());
    if (!caret) return;
    // A text that got shorter scrolls back, so that the view never starts past the room for a caret after its end.
    if (const std::optional<TRect2D> end = FindCaretRect(text, text.text.Length(), false)) {
        top_left.x = Min(top_left.x, Max(0, end->right - viewSize.x));
    }
    top_left = ScrollToShow(TRect2D::FromSize(top_left, viewSize), *caret);
    if (m_blink.Advance(GetToolkitTime())) renderer.FillRect(caret->SubPoint(top_left), kCaretColor);
}
