#include "Quib/Controls/AdvEdit.h"

#include <utility>

#include "Quib/Controls/EditDrawing.h"
#include "Quib/Controls/ScrollBar.h"
#include "Quib/Controls/TextLayoutWalk.h"
#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Math.h"

namespace {

constexpr TColor32 kCaretColor = 0xffc0c0c0;
constexpr SelectionLook kSelectionLook{.textColor = 0xff7f0000};

bool KeepsRememberedColumn(uint32_t key) {
    return key == kKeyCtrlA || key == kKeyInsert;
}

/// Keys that the edit acts on, and that its parents get all the same.
bool IsSharedWithParents(uint32_t key) {
    return key == kKeyCtrlA || key == kKeyHome || key == kKeyEnd;
}

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CAdvEdit);

void CAdvEdit::Register() {
    REGISTER_CLASS_INTERNAL(CAdvEdit, CScrolledControl, ECIF_GUI_DEFAULT)
        .Palette("Additional")
        .Property("edit_flags", &CAdvEdit::edit_flags, "TEditFlags");
}

CAdvEdit::CAdvEdit() : TextEditModel(text.text, state_flags) {
    size = {200, 240};
    draw_flags.Clear(ControlDraw::header);
    text.align = {};
}

int CAdvEdit::InitInstance() {
    if (const int result = CScrolledControl::InitInstance()) return result;
    const CBaseControl* startMarker = CreateMarker();
    m_endMarker = CreateMarker();
    return startMarker && m_endMarker ? 0 : -1;
}

CBaseControl* CAdvEdit::CreateMarker() {
    auto* marker = CreateChild<CBaseControl>();
    if (!marker) return nullptr;
    marker->size = {};
    marker->draw_flags.Clear(ControlDraw::border | ControlDraw::header | ControlDraw::window_content);
    return marker;
}

void CAdvEdit::OnDestroy() {
    HideRendererCaret();
    CScrolledControl::OnDestroy();
}

void CAdvEdit::Update() {
    if (m_endMarker) m_endMarker->pos = m_textExtent;
    CScrolledControl::Update();
    if (IsAlive()) UpdateScrollBars();
}

int CAdvEdit::OnTopLeftChanged() {
    const int result = CScrolledControl::OnTopLeftChanged();
    m_followsCaret = false;
    return result;
}

int CAdvEdit::OnSetFocus() {
    const int result = CScrolledControl::OnSetFocus();
    m_followsCaret = true;
    return result;
}

int CAdvEdit::OnLostFocus() {
    const int result = CScrolledControl::OnLostFocus();
    m_followsCaret = false;
    return result;
}

// A press brings the focus, and with it the view back to the caret, a double-click interval before the click arrives
// whose point is then read in the moved view.
int CAdvEdit::OnMouseDown(CMouseEvent* event) {
    const int result = CScrolledControl::OnMouseDown(event);
    if (IsAlive() && event->sender == this) m_followsCaret = false;
    return result;
}

int CAdvEdit::OnMouseClick(CMouseEvent* event) {
    if (event->sender != this) return kNotHandled;
    CBaseControl::OnMouseClick(event);
    m_pickPoint = event->coords + top_left;
    SyncScrollBars();
    return 0;
}

int CAdvEdit::OnKeyPress(CKeyboardEvent* event) {
    CBaseControl::OnKeyPress(event);
    return IsAlive() ? ProcessKey(event->key, event->shift) : 0;
}

int CAdvEdit::ProcessKey(uint32_t key, TButtonMask modifiers) {
    if (ProcessClipboardKey(key, modifiers)) return 0;
    m_followsCaret = true;
    switch (key) {
        case kKeyPageDown:
            return MoveCaretByLines(m_pageLines, modifiers);
        case kKeyPageUp:
            return MoveCaretByLines(-m_pageLines, modifiers);
        case kKeyDown:
            return MoveCaretByLines(1, modifiers);
        case kKeyUp:
            return MoveCaretByLines(-1, modifiers);
        case kKeyEnter:
            InsertLineBreak();
            m_rememberedColumn.reset();
            return 0;
        default:
            const int result = ProcessEditingKey(key, modifiers);
            const bool isKnown = result != kNotHandled || key == kKeyDelete;
            if (isKnown && !KeepsRememberedColumn(key)) m_rememberedColumn.reset();
            return IsSharedWithParents(key) ? kNotHandled : result;
    }
}

void CAdvEdit::InsertLineBreak() {
    if (IsReadOnly()) return;
    const bool hadSelection = !GetSelection().IsEmpty();
    DeleteSelection();
    if (!hadSelection) PutChar('\n');
}

int CAdvEdit::MoveCaretByLines(int lines, TButtonMask modifiers) {
    const TPoint2D position = GetCharPos();
    if (!m_rememberedColumn) m_rememberedColumn = position.x;
    MoveCaret(position.x, position.y, modifiers, {0, lines});
    return 0;
}

void CAdvEdit::MoveCaret(int column, int line, TButtonMask modifiers, TPoint2D delta) {
    if (delta == TPoint2D()) return;
    const TPoint2D wanted = TPoint2D(m_rememberedColumn.value_or(column), line) + delta;
    const TPoint2D target(Max(wanted.x, 0), Max(wanted.y, 0));
    SetCaret(modifiers, IsBefore(delta, {}) ? FindBackward(target) : FindForward(target));
}

// A target within a tab gives the place after the tab, and one beyond its line the end of that line. Only the places
// that the walk stops at are candidates, so a move onto a line that follows a CR LF lands after the LF, never between
// the two, where typing would break the line end in two.
int CAdvEdit::FindForward(TPoint2D target) const {
    const int caret = GetCaret();
    int previous = caret;
    const Place found = WalkText([&](const Place& place) {
        if (place.index < caret) return true;
        if (!IsBefore(place.position, target)) return false;
        previous = place.index;
        return true;
    });
    return found.position.y > target.y ? previous : found.index;
}

// The last place that is neither after the target nor after the caret.
int CAdvEdit::FindBackward(TPoint2D target) const {
    const int caret = GetCaret();
    int found = 0;
    const auto take = [&](const Place& place) {
        if (place.index > caret || IsBefore(target, place.position)) return false;
        found = place.index;
        return true;
    };
    take(WalkText(take));
    return found;
}

int CAdvEdit::GetCaretOffset() const {
    return MeasureCaretOffset(text, GetCaret());
}

// A click past the end of a line puts the caret before the line end that the pen passed, so that it never stands
// between the CR and the LF of a CR LF, where typing would break the line end in two, nor steps back over lines that
// end in a lone CR onto an earlier line.
void CAdvEdit::MoveCaretToPoint(TPoint2D point) {
    // A line end or a tab is as high as a space, as in the edit.
    TextLayoutWalk walk(text);
    int previous = 0;
    do {
        const TPoint2D pen = walk.GetPen();
        const bool hasLeftTheLine = pen.y > point.y;
        if (hasLeftTheLine || ((pen + walk.GetCellSize()).y >= point.y && pen.x >= point.x)) {
            PlaceCaret(hasLeftTheLine ? previous : walk.GetIndex());
            m_followsCaret = true;
            return;
        }
        previous = walk.GetIndex();
    } while (walk.Advance());
}

TRect2D CAdvEdit::WithoutScrollBars(TRect2D clip) const {
    if (vert_sb && vert_sb->IsVisible()) clip.right = WrappingSub(clip.right, vert_sb->size.x);
    if (horz_sb && horz_sb->IsVisible()) clip.bottom = WrappingSub(clip.bottom, horz_sb->size.y);
    return clip;
}

void CAdvEdit::DrawContent(TPoint2D /*origin*/, const TRect2D& clip, CRendererWrapper& renderer) {
    m_caret = GetCaret();
    if (!BeginContent(WithoutScrollBars(clip), renderer)) return;

    const TPoint2D viewSize = renderer.GetClipRect().GetSize();
    if (const std::optional<TPoint2D> point = std::exchange(m_pickPoint, std::nullopt)) MoveCaretToPoint(*point);
    if (Is(ControlState::active) && m_followsCaret) DrawCaret(viewSize, renderer);

    const DrawnText drawn =
        DrawEditText(renderer, text, TRect2D::FromSize(top_left, viewSize), GetSelection(), kSelectionLook, m_keptText);
    m_textExtent = drawn.extent;
    m_pageLines = drawn.pageLines;
}

void CAdvEdit::DrawCaret(TPoint2D viewSize, CRendererWrapper& renderer) {
    std::optional<TRect2D> caret = FindCaretRect(text, m_caret, IsRewriting());
    if (!caret) return;
    const TPoint2D corner = ScrollToShow(TRect2D::FromSize(top_left, viewSize), *caret);
    if (std::exchange(top_left, corner) != corner) SyncScrollBars();
    if (m_blink.Advance(GetToolkitTime())) renderer.FillRect(caret->SubPoint(top_left), kCaretColor);
}
