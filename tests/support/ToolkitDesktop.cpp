/*
 * Plays a person at the desktop: each action changes the pointer or the held buttons, tells the
 * desktop, and then runs a frame so that the effects are there to be checked. The state lives in
 * `desktop`, whose `held` also answers when the toolkit asks for the buttons. Longer gestures are
 * made of the short ones, and their timing comes from the frames these run.
 */
#include "tests/support/ToolkitDesktop.h"

#include <utility>

#include "Quib/DeskTop/MouseTiming.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(DrivenDeskTop);

void DrivenDeskTop::Register() {
    REGISTER_CLASS_INTERNAL(DrivenDeskTop, CDeskTop, ECIF_GUI_TOOL);
}

DeskTopTest::DeskTopTest() {
    DrivenDeskTop::Register();
    renderer.InitMousePointers();
    desktop = MakeDeskTop<DrivenDeskTop>();
    // Set directly, so the desktop gets no mouse move for it.
    desktop->pointer_position = kBareSpot;
    Settle();
}

void DeskTopTest::Settle() {
    Wait(3 * kFrameMs);
}

void DeskTopTest::Wait(int ms) {
    // The last frame takes the remainder: 25 ms run as 10, 10 and 5. Zero or less runs no frame.
    for (; ms > 0; ms -= kFrameMs) RunFrame(ms < kFrameMs ? ms : kFrameMs);
}

TRect2D DeskTopTest::ScreenRectOf(const CBaseControl* control) {
    return control->ClientRectToScreen(control->GetOuterRect());
}

TPoint2D DeskTopTest::CenterOf(const CBaseControl* control) {
    return control->ClientToScreen({control->size.x / 2, control->size.y / 2});
}

void DeskTopTest::MoveTo(TPoint2D point) {
    // A move to the point where the pointer already is sends nothing, but the frame still runs.
    if (std::exchange(desktop->pointer_position, point) != point) desktop->MouseMove(point, desktop->held);
    RunFrame(kFrameMs);
}

int DeskTopTest::Press(Button button) {
    desktop->held.Set(button);
    const int answer = desktop->MouseDown(desktop->pointer_position, desktop->held);
    RunFrame(kFrameMs);
    return answer;
}

void DeskTopTest::Release() {
    // `held` is cleared before the event, so a handler that asks for the buttons finds them up,
    // while `MouseUp` still learns which were down. Modifier keys stay held.
    const TButtonMask last = desktop->held;
    desktop->held.Clear(kMouseButtons);
    desktop->MouseUp(desktop->pointer_position, last);
    RunFrame(kFrameMs);
}

void DeskTopTest::Click(TPoint2D point, Button button) {
    MoveTo(point);
    Press(button);
    Release();
    // One long frame carries the clock over the whole double-click time.
    RunFrame(static_cast<int>(g_doubleClickMs));
    Settle();
}

void DeskTopTest::DoubleClick(TPoint2D point) {
    MoveTo(point);
    // No wait here: the second press follows the first after three frames, 30 ms.
    Press();
    Release();
    Click(point);
}

void DeskTopTest::Drag(TPoint2D from, TPoint2D by) {
    MoveTo(from);
    Press();
    // The halfway stop gives the control two moves. By (20, 10) from (100, 100) it sees (110,
    // 105), then (120, 110).
    MoveTo(from + TPoint2D(by.x / 2, by.y / 2));
    MoveTo(from + by);
    Release();
}

void DeskTopTest::TurnWheel(int amount) {
    desktop->MouseWheel(amount, 0);
    RunFrame(kFrameMs);
}

void DeskTopTest::PressKey(uint32_t key, TButtonMask modifiers) {
    desktop->KeyPress(key, modifiers);
    RunFrame(kFrameMs);
}

void DeskTopTest::Type(std::string_view text) {
    // The cast keeps codes above 127 positive: 0xE9 is sent as 233, not sign-extended.
    for (const char character : text) PressKey(static_cast<unsigned char>(character));
}

std::vector<std::string> DeskTopTest::DrawnTexts() const {
    std::vector<std::string> texts;
    for (const ToolkitText& run : renderer.Texts()) texts.push_back(run.text);
    return texts;
}
