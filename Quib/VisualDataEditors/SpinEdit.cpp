/*
 * Adds two step buttons and a pop-up scroll bar to a text edit. Arrow keys, the wheel and the
 * buttons all end in StepUp or StepDown, which NumericSpin overrides. A left press steps at once
 * and stores the button and the time, from which Update repeats the step until the release clears
 * them. Steps and commits can run handlers that destroy the control, so IsAlive is asked before
 * the base class gets its turn.
 */
#include "Quib/VisualDataEditors/SpinEdit.h"

#include "Quib/Controls/Button.h"
#include "Quib/Controls/ScrollBar.h"
#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/GUIShared/NumberText.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Color.h"
#include "base/Format.h"

OBJ_WITH_PROPS_CPP_DECL(CSpinPopUpWindow);
OBJ_WITH_PROPS_CPP_DECL(CSpinEdit);

namespace {

constexpr TPoint2D kPopUpSize{8, 200};
constexpr int kPopUpOffset = 8;  // from the left edge of the buttons
constexpr int kStripWidth = 7;
constexpr int kSmallButton = 6;
constexpr int kSmallClientHeight = 14;
constexpr int kButtonGap = 2;
constexpr uint32_t kRepeatDelayMs = 1000;
constexpr uint32_t kRepeatPeriodMs = 500;
constexpr float kFastWheelFactor = 10.0f;

// Codes below the first character pass as well, so keys that type nothing still reach the edit.
// Only the key is judged, not its place in the text: "1-2" can be typed.
bool IsNumberKey(uint32_t key) {
    return key < kKeyFirstCharacter || (key >= '0' && key <= '9') || key == ',' || key == '-' || key == '.';
}

}  // namespace

void CSpinPopUpWindow::Register() {
    REGISTER_CLASS_INTERNAL(CSpinPopUpWindow, CPopUpWindow, ECIF_GUI_TOOL_PART);
}

CSpinPopUpWindow::CSpinPopUpWindow() {
    size = kPopUpSize;
    draw_flags.Clear(ControlDraw::do_fill_alpha);
}

int CSpinPopUpWindow::InitInstance() {
    CPopUpWindow::InitInstance();
    CScrollBar* bar = scroll_bar = CreateChild<CScrollBar>();
    if (!bar) return -1;
    bar->SetKind(TScrollBarKind::vert);
    bar->SetAlign(TAlign::client);
    bar->window_color = WithAlphaByte(bar->window_color, 0xff);
    bar->draw_flags.Clear(ControlDraw::border);
    bar->RemoveArrowsAndPicture();
    return 0;
}

void CSpinEdit::Register() {
    REGISTER_CLASS_INTERNAL(CSpinEdit, CEdit, ECIF_GUI_TOOL)
        .Property("ctrl_right", &CSpinEdit::ctrl_right)
        .Property("ib_up", &CSpinEdit::ib_up)
        .Property("ib_down", &CSpinEdit::ib_down)
        .Property("popup", &CSpinEdit::popup)
        .Event(EVENT_INFO(EV_VALUE_CHANGED, "OnValueChanged", PFN_CONTROL_NOTIFICATION));
    RegisterSet<SpinFlag>("TSpinDataFlags", {
                                                {"min_limit", SpinFlag::min_limit},
                                                {"max_limit", SpinFlag::max_limit},
                                                {"signed", SpinFlag::is_signed},
                                                {"allow_non_digits", SpinFlag::allow_non_digits},
                                            });
}

int CSpinEdit::InitInstance() {
    if (const int error = CEdit::InitInstance()) return error;
    // Made before the buttons, because CreateButton puts them into this strip.
    if (!(ctrl_right = CreateChild<CBaseControl>())) return -1;
    ctrl_right->align = TAlign::right;
    // Only a starting width: PlaceButtons sets the real one at each update.
    ctrl_right->size = {kStripWidth, 0};
    ctrl_right->draw_flags.Clear(ControlDraw::border | ControlDraw::header);
    ctrl_right->abilities.Set(kUnscrolled);  // a long text scrolls the edit

    if (!(ib_up = CreateButton("textures/GUI/se_im_up"))) return -1;
    if (!(ib_down = CreateButton("textures/GUI/se_im_down"))) return -1;
    if (!(popup = CreateChild<CSpinPopUpWindow>())) return -1;
    popup->Show(false);
    popup->scroll_bar->RegisterExternalHandler(EV_VALUE_CHANGED, &CSpinEdit::OnPopUpValueChanged, this);
    return 0;
}

CImageButton* CSpinEdit::CreateButton(const char* picture) {
    auto* button = ctrl_right->CreateChild<CImageButton>();
    if (!button) return nullptr;
    button->im_default->SetFileName(picture);
    button->im_default->align = kStretched;
    button->draw_flags.Clear(ControlDraw::border | ControlDraw::do_fill_alpha);
    button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_DOWN, &CSpinEdit::OnButtonDown, this);
    button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_UP, &CSpinEdit::OnButtonUp, this);
    return button;
}

// The text as a number

int64_t CSpinEdit::GetTextAsInt64() const {
    int error = 0;
    return TextToInt64(text.text, &error);
}

double CSpinEdit::GetTextAsDouble() const {
    int error = 0;
    const double value = TextToDouble(text.text, &error);
    return error ? 0.0 : value;
}

void CSpinEdit::SetValueDouble(double value) {
    text.text = Format("%f", value);
}

void CSpinEdit::SetValueInt64(int64_t value) {
    Int64ToText(value, text.text);
}

void CSpinEdit::OnEnter() {
    // The number is thrown away; the conversion only decides whether the change is announced. A
    // text that is no integer is passed over in silence. CDoubleSpinEdit has its own version.
    if (int64_t value = 0; TextToInt64(text.text, &value) == 0) OnValueChanged();
}

// Input

int CSpinEdit::OnKeyPress(CKeyboardEvent* event) {
    const DispatchScope scope;
    switch (event->key) {
        case kKeyUp:
            StepUp(1.0f);
            break;
        case kKeyDown:
            StepDown(1.0f);
            break;
        case kKeyEnter:
            OnEnter();
            break;
        case kKeyEscape:
            OnEscape();
            break;
        default:
            // A refused key, such as a letter without allow_non_digits, skips CEdit and goes on to
            // CBaseControl, so it is not typed but can still be handled elsewhere.
            if (IsNumberKey(event->key) || GetSpinFlags().Has(SpinFlag::allow_non_digits)) {
                return CEdit::OnKeyPress(event);
            }
    }
    const int result = IsAlive() ? CBaseControl::OnKeyPress(event) : 0;
    // A step uses its key up; otherwise walking down a property grid would change every number on the way.
    return event->key == kKeyUp || event->key == kKeyDown ? 0 : result;
}

int CSpinEdit::OnLostFocus() {
    OnEnter();
    return IsAlive() ? CBaseControl::OnLostFocus() : 0;
}

int CSpinEdit::OnMouseWheel(CMouseEvent* event) {
    const int result = CBaseControl::OnMouseWheel(event);
    // The base handler runs first, but once a step was made its result is replaced by 0.
    return OnWheelStep(event) == 0 ? 0 : result;
}

int CSpinEdit::OnWheelStep(CMouseEvent* event) {
    if (!event) return kNotHandled;
    const float factor = event->butons.HasAny(kMouseButtons) ? kFastWheelFactor : 1.0f;
    event->wheel.x > 0 ? StepDown(factor) : StepUp(factor);
    return 0;
}

int CSpinEdit::OnButtonDown(CMouseEvent* event) {
    auto* button = dynamic_cast<CImageButton*>(event->sender);
    if (!button || (button != ib_up && button != ib_down)) return 0;
    pressed_button = button;
    if (IsLeftButtonAlone(event->butons)) {
        StepByPressedButton();
        // Taken after the step, so time spent in its handlers does not count towards the repeat
        // delay. A right press sets no time and therefore does not repeat.
        press_time = GetToolkitTime();
    } else if ((event->butons & kMouseButtons) == Button::Right && CanPopUp()) {
        OpenPopUp(event);
    }
    return 0;
}

int CSpinEdit::OnButtonUp(CMouseEvent* /*event*/) {
    pressed_button = nullptr;
    press_time.reset();
    return 0;
}

void CSpinEdit::OpenPopUp(CMouseEvent* /*event*/) {
    if (!popup || !ctrl_right || !CanPopUp()) return;
    // Centres the pop-up on the middle of the edit: with an edit 20 high and a pop-up 200 high, y
    // is 10 - 100 = -90 from the top of the strip.
    const TPoint2D corner = ctrl_right->ClientToScreen({kPopUpOffset, size.y / 2 - popup->size.y / 2});
    popup->PopUp(corner.x, corner.y);
}

void CSpinEdit::StepByPressedButton() {
    // Whatever is not the up button steps down, so a button must be pressed here; OnButtonDown
    // admits only the two.
    pressed_button.Get() == ib_up.Get() ? StepUp(1.0f) : StepDown(1.0f);
}

uint32_t CSpinEdit::GetHeldTime() const {
    // Without a left press this is 0, which keeps RepeatHeldButton below its delay.
    return press_time ? GetToolkitTime() - *press_time : 0;
}

// The frame

void CSpinEdit::Update() {
    const DispatchScope scope;
    PlaceButtons();
    RepeatHeldButton();
    if (IsAlive()) CEdit::Update();
}

void CSpinEdit::PlaceButtons() {
    if (!ctrl_right) return;
    const int height = GetClientRect(kClientArea).Height();
    // A client height of 20 gives buttons of 20 / 2 - 2 = 8, the lower one from 10 to 18. At 14 or
    // less they stay at 6, the lower one from 8 to 14.
    const int side = height > kSmallClientHeight ? height / 2 - kButtonGap : kSmallButton;
    ctrl_right->SetSize(side, ctrl_right->size.y);
    if (ib_up) ib_up->size = {side, side};
    if (ib_down) {
        ib_down->size = {side, side};
        ib_down->pos.y = side + kButtonGap;
    }
}

void CSpinEdit::RepeatHeldButton() {
    // A press can end without a release, as when a handler of the step opens a modal window.
    if (pressed_button && !pressed_button->pressed_buttons) press_time.reset();
    const uint32_t now = GetToolkitTime();
    // The first repeat comes more than 1000 ms after the press, later ones at least 500 ms apart.
    // The time of the last repeat in an earlier hold cannot hold up the first one, since the delay
    // is longer than the period.
    if (!pressed_button || GetHeldTime() <= kRepeatDelayMs || now - last_repeat_time < kRepeatPeriodMs) return;
    // Set before the step, so that an update running inside one of its handlers does not repeat at
    // once.
    last_repeat_time = now;
    StepByPressedButton();
}
