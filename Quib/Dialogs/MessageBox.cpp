#include "Quib/Dialogs/MessageBox.h"

#include "Quib/Controls/IDeskTop.h"
#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/Forms/SystemMenu.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/BaseFont.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Math.h"
#include "platform/AnsiLiteral.h"

OBJ_WITH_PROPS_CPP_DECL(CMessageBox);

namespace {

constexpr TPoint2D kAroundText{60, 116};  // by which the box is larger than its text
constexpr int kScreenMargin = 64;         // by which the text is at least smaller than the screen
constexpr int kSpacesPerTab = 4;

constexpr int kButtonRowHeight = 42;
constexpr int kButtonRowMargin = 80;
constexpr TPoint2D kMaxButtonSize{120, 26};
constexpr int kLiftedButtonWidth = 60;  // of a button that the row leaves no width
constexpr int kButtonAllowance = 20;    // set aside beside each button, though only `kButtonGap` lies between two
constexpr int kButtonGap = 10;

/// Draws lines that all begin at one x, and keeps track of how far they reach.
class LineWriter {
public:
    LineWriter(CRendererWrapper& renderer, const CQuibFont& font, TPoint2D start)
        : m_renderer(renderer), m_font(font), m_start(start), m_pen(start), m_reach(start) {}

    /// Returns the widest line, and the distance from the first line's top to the last one's.
    TPoint2D Write(std::string_view text, std::optional<int> wrapWidth) {
        for (size_t index = 0;; ++index) {
            if (wrapWidth) WrapAt(*wrapWidth);
            NoteReach();
            if (index >= text.size()) return m_reach - m_start;
            if (text.substr(index).starts_with("\r\n")) ++index;
            Put(text[index]);
        }
    }

private:
    void Put(char character) {
        if (character == '\r' || character == '\n') return BreakLine();
        if (character == '\t') {
            m_pen.x = WrappingAdd(m_pen.x, Truncate(kSpacesPerTab * double{m_font.GetCharSize(' ').width}));
            return;
        }
        const TPoint2D glyph = m_renderer.DrawChar(m_pen, character, &m_font);
        m_pen.x = WrappingAdd(m_pen.x, glyph.x);
        m_lineHeight = Max(m_lineHeight, glyph.y);
    }

    /// An empty line is never wrapped, however narrow the room is.
    void WrapAt(int width) {
        if ((m_pen - m_start).x <= Max(width, 0)) return;
        m_pen.x = WrappingAdd(m_start.x, width);
        NoteReach();
        BreakLine();
    }

    void BreakLine() {
        const int height = m_lineHeight != 0 ? m_lineHeight : Truncate(m_font.GetCharSize(' ').height);
        m_pen = {m_start.x, WrappingAdd(m_pen.y, height)};
        m_lineHeight = 0;
    }

    void NoteReach() { m_reach = {Max(m_reach.x, m_pen.x), Max(m_reach.y, m_pen.y)}; }

    CRendererWrapper& m_renderer;
    const CQuibFont& m_font;
    TPoint2D m_start;
    TPoint2D m_pen;
    TPoint2D m_reach;
    int m_lineHeight = 0;
};

}  // namespace

void CMessageBox::Register() {
    REGISTER_CLASS_INTERNAL(CMessageBox, CBaseDialog, ECIF_GUI_DEFAULT).Palette("Dialogs");
}

int CMessageBox::ShowMessage(CBaseControl* owner, const char* message, const char* title) {
    if (!owner) owner = GetDeskTopControl();
    CMessageBox* box = owner ? CreateControl<CMessageBox>(owner) : nullptr;
    if (!box) return -1;
    if (title) box->caption.text = title;
    if (message) box->text.text = message;
    box->CenterOnDeskTop();
    box->BringToFront();
    box->ShowModal(owner);
    return -1;
}

CMessageBox::CMessageBox() {
    size = {480, 100};
    text.align = kCentered;
    abilities.Set(Ability::stay_on_top);
    abilities.Clear(kSizable | kAllowsBothBars);
}

int CMessageBox::InitInstance() {
    if (const int error = CBaseDialog::InitInstance()) return error;
    if (auto* button = CreateChild<CButton>()) {
        button->caption.text = "Слушаюсь !"_ansi;
        button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CMessageBox::OnCloseButton, this);
    }
    return 0;
}

int CMessageBox::OnKeyPress(CKeyboardEvent* event) {
    const DispatchScope scope;
    CBaseDialog::OnKeyPress(event);
    if (event->key != kKeyEnter && event->key != kKeyEscape) return kNotHandled;
    if (IsAlive()) OnCloseButton();
    return 0;
}

const CBaseControl* CMessageBox::GetScreen() const {
    const CBaseControl* root = GetRoot(true);
    return root ? root : GetDeskTopControl();
}

void CMessageBox::DrawContent(TPoint2D /*origin*/, const TRect2D& clip, CRendererWrapper& renderer) {
    const std::optional<TRect2D> area = BeginContent(clip, renderer);
    if (!area) return;

    const CBaseControl* screen = GetScreen();
    const TPoint2D largest = screen ? screen->size - kScreenMargin : TPoint2D();
    std::optional<int> wrapWidth;
    if (screen) wrapWidth = sized ? (size - kAroundText).x : largest.x;

    const TPoint2D spare = area->GetSize() - text_extent - TPoint2D(0, kButtonRowHeight);
    text_extent = LineWriter(renderer, text.font, {spare.x / 2, spare.y / 2}).Write(text.text, wrapWidth);
    text_extent.y = WrappingAdd(text_extent.y, GetHeaderHeight());
    if (screen) text_extent.y = Min(text_extent.y, largest.y);
}

void CMessageBox::Update() {
    CBaseDialog::Update();
    if (!sized && text_extent.x != 0) SizeToText();
    PlaceButtons();
}

void CMessageBox::SizeToText() {
    sized = true;
    size = text_extent + kAroundText;
    if (const CBaseControl* screen = GetScreen()) pos = GetCenteredPos(screen->size);
    // The form's update has laid the caption buttons out for the old width; left so, the close button would lie
    // outside the narrower box, and be drawn and hit there, for the frame in which the box takes its size.
    caption_buttons.Layout();
}

// The corner button of the scroll bars is a button child of every form; counted with the answer, it would halve the
// row and take a place in it.
bool CMessageBox::IsAnswerButton(const CButton& button) const {
    return &button != icon_button && !IsInternalChild(&button) && !dynamic_cast<const CSystemButton*>(&button);
}

void CMessageBox::PlaceButtons() {
    int count = 0;
    for (const CButton* button : ChildrenOf<CButton>()) count += IsAnswerButton(*button);
    if (count == 0) return;

    const int room = WrappingSub(size.x, kButtonRowMargin + kButtonAllowance * count);
    // A short text leaves no room by that rule: a box up to 100 wide would get a button of no width or less, which
    // nothing can hit. Such a button is 60 wide instead, and the row never starts left of the box.
    int width = Min(room / count, kMaxButtonSize.x);
    if (width <= 0) width = kLiftedButtonWidth;
    const int rowTop = WrappingSub(size.y, WrappingAdd(kButtonRowHeight, GetHeaderHeight()));
    TPoint2D place{Max(WrappingSub(room, width * count) / 2, 0), rowTop};
    for (CButton* button : ChildrenOf<CButton>()) {
        if (!IsAnswerButton(*button)) continue;
        button->size = {width, kMaxButtonSize.y};
        button->pos = place;
        place.x += width + kButtonGap;
    }
}
