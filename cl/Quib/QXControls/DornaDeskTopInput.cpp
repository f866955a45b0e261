// Turns the engine's input state and typed characters into the toolkit's input calls.

#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/MousePointer.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Math.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineInput.h"

namespace {

constexpr std::pair<Key, TButtonMask> kModifierKeys[] = {
    {Key::MouseLeft, Button::Left},
    {Key::MouseRight, Button::Right},
    {Key::MouseMiddle, Button::Middle},
    {Key::LeftCtrl, Button::LeftCtrl | Button::Ctrl},
    {Key::RightCtrl, Button::RightCtrl | Button::Ctrl},
    {Key::LeftShift, Button::LeftShift | Button::Shift},
    {Key::RightShift, Button::RightShift | Button::Shift},
    {Key::LeftAlt, Button::LeftAlt | Button::Alt},
    {Key::RightAlt, Button::RightAlt | Button::Alt},
};

// The engine's Home and End are 21 and 23, which are the toolkit's Delete and Insert. Passed on unchanged, Home would
// delete the character at the caret and End switch the edit into overwriting; so they become the toolkit's own.
constexpr std::pair<char16_t, ToolkitKey> kEditingKeys[] = {
    {CharCode::Backspace, kKeyBackspace}, {CharCode::Home, kKeyHome},     {CharCode::End, kKeyEnd},
    {CharCode::Left, kKeyLeft},           {CharCode::Right, kKeyRight},   {CharCode::Up, kKeyUp},
    {CharCode::Down, kKeyDown},           {CharCode::Delete, kKeyDelete}, {CharCode::PageDown, kKeyPageDown},
    {CharCode::PageUp, kKeyPageUp},       {CharCode::Insert, kKeyInsert},
};

/// A character of the code page above 127 stays the negative number that it came as.
int32_t ToToolkitKey(char character) {
    const auto byte = static_cast<unsigned char>(character);
    for (const auto& [code, key] : kEditingKeys) {
        if (code == byte) return static_cast<int32_t>(key);
    }
    return character;
}

}  // namespace

TButtonMask GetEngineKeyModifiers() {
    TButtonMask mask;
    for (const auto& [key, bits] : kModifierKeys) {
        if (gm->pInput->IsKeyDown(key)) mask.Set(bits);
    }
    return mask;
}

TButtonMask CDornaDeskTop::GetMouseButtons() {
    return GetEngineKeyModifiers();
}

void CDornaDeskTop::ForwardEngineMouse() {
    if (gm->pInput->IsCaptureMode()) return;
    const TPoint2D position = GetRendererWrapper()->GetMousePointer()->GetMousePos();
    const TButtonMask buttons = GetEngineKeyModifiers();

    const bool hasMoved = std::exchange(pointer_position, position) != position;
    if (!buttons.Has(Button::Shift)) pointer_position = {Clamp(position.x, 0, size.x), Clamp(position.y, 0, size.y)};
    if (hasMoved) MouseMove(pointer_position, m_lastButtons);
    if (last_key != 0 && !gm->pInput->IsKeyDown(static_cast<Key>(last_key))) last_key = 0;

    if ((buttons & kMouseButtons) != (m_lastButtons & kMouseButtons)) {
        if (buttons.HasAny(kMouseButtons)) {
            MouseDown(pointer_position, buttons);
        } else {
            MouseUp(pointer_position, m_lastButtons);
        }
    }
    m_lastButtons = buttons;

    if (const int32_t wheel = gm->pInput->GetCursorPos()) {
        DispatchMouseEvent(pointer_position, buttons, EV_THIS_CONTROL_MOUSE_WHEEL, wheel, 0);
    }
}

void CDornaDeskTop::OnCharInput(char character) {
    if (character == '\0') return;
    const int32_t code = ToToolkitKey(character);
    // The controls take the low byte of a character's code.
    KeyPress(static_cast<uint32_t>(code), GetEngineKeyModifiers());
    last_key = code;
}
