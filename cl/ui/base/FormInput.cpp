// How a form turns the mouse and typed characters into control events and blocks.

#include "base/Format.h"
#include "base/Text.h"
#include "cl/core/Variables.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"
#include "engine/CSysTimer.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineInput.h"
#include "engine/IEngineSound.h"

namespace {

using enum FormControlState;

// The gap must be shorter than this: 299 ms makes a double click, 300 ms does not.
constexpr uint32_t kDoubleClickMs = 300;

/// The editor's switch that keeps forms from reacting to anything but hovering.
bool IsExecutionDisabled() {
    return cl_disable_vkr_ui_execution->intValue != 0;
}

void SendPointerEvent(CControl& control, ControlEventId id) {
    control.OnEvent({.id = id, .pointer = g_pFormManager->GetPointer()});
}

void PlayControlSound(const CControl& control, const CPropertyText& sound, const char* standardSound) {
    if (control.sound_enable.Get()) gm->pSound->PlayUISound(sound.Get().empty() ? standardSound : sound.GetAnsi());
}

/// Empty when the control names none for the event.
XString DefaultElement(const CControl& control, EEvent event) {
    switch (event) {
        case EEvent::OnLeftClick:
            return control.default_on_leftclick.GetAnsi();
        case EEvent::OnMouseOver:
            return control.default_on_mouseover.GetAnsi();
        case EEvent::OnMouseOut:
            return control.default_on_mouseout.GetAnsi();
        default:
            // For the remaining events, such as OnLeftDown, only a block under the control's own
            // name can start.
            return {};
    }
}

}  // namespace

void CForm::ProcessMouse() {
    if (gm->pInput->IsCaptureMode()) return;
    // Empty masks hide the buttons, while TrackPointer below still follows the hovering.
    const InputMasks input = IsExecutionDisabled() ? InputMasks() : m_Input;

    // Every control under the pointer reacts, not only the topmost.
    bool anyHit = false;
    for (CControl* control : m_Controls) {
        control->state.Clear(ClickMissed);
        if (!control->TakesInput() || !TrackPointer(*control)) continue;
        anyHit = true;
        ProcessLeftButton(*control, input);
        ProcessRightButton(*control, input);
    }
    // A control that holds the left button counts as hit wherever the pointer is, so letting go
    // after sliding off it does not come here.
    if (!anyHit && input.Released().Has(FormInput::LeftButton)) KillFocus();
}

/// Notes the pointer's coming and going. True while the control has it.
bool CForm::TrackPointer(CControl& control) {
    const bool wasHovered = control.state.Has(Hovered);
    // A control pressed with the left button keeps the pointer until the release, and so gets its
    // LeftUp even when the pointer has left its rectangle.
    const bool hovered = control.state.Has(LeftHeld) || control.HitTest(g_pFormManager->GetPointer());
    if (hovered && !wasHovered) {
        control.state.Set(Hovered);
        RunControlBlock(EEvent::OnMouseOver, control);
        PlayControlSound(control, control.over_sound, "waves/ui/hover.xsa");
    } else if (wasHovered && !hovered) {
        RunControlBlock(EEvent::OnMouseOut, control);
        // A right press ends when the pointer leaves, so a release after coming back is no right
        // click. LeftHeld cannot be set here, as it would have kept `hovered` true.
        control.state.Clear(Hovered | RightHeld);
    }
    return hovered;
}

// The release is tested after the press, so a press and release that arrive in the same frame are
// both handled. A release without LeftHeld belongs to a press that began elsewhere and is ignored.
void CForm::ProcessLeftButton(CControl& control, const InputMasks& input) {
    if (input.Pressed().Has(FormInput::LeftButton) && !control.state.Has(LeftHeld)) {
        control.state.Set(LeftHeld);
        SendPointerEvent(control, ControlEventId::LeftDown);
        RunControlBlock(EEvent::OnLeftDown, control);
        PlayControlSound(control, control.click_sound, "waves/ui/click.xsa");
    }
    if (input.Released().Has(FormInput::LeftButton) && control.state.Has(LeftHeld)) {
        control.state.Clear(LeftHeld);
        SendPointerEvent(control, ControlEventId::LeftUp);
        RunControlBlock(EEvent::OnLeftUp, control);
        // A focusable control takes the focus instead of being clicked, and a further release on
        // it while focused changes nothing. The old focus is killed first, so its OnLostFocus
        // block starts before the new OnGetFocus.
        if (!control.focusable.Get()) {
            Click(control);
        } else if (m_pFocus != &control) {
            KillFocus();
            SetFocus(control);
        }
    }
}

void CForm::ProcessRightButton(CControl& control, const InputMasks& input) {
    if (input.Pressed().Has(FormInput::RightButton)) {
        control.state.Set(RightHeld);
        RunControlBlock(EEvent::OnRightDown, control);
    }
    if (input.Released().Has(FormInput::RightButton) && control.state.Has(RightHeld)) {
        control.state.Clear(RightHeld);
        RunControlBlock(EEvent::OnRightUp, control);
        SendPointerEvent(control, ControlEventId::RightClick);
        RunControlBlock(EEvent::OnRightClick, control);
    }
}

// On the control clicked last, clicks at 1000, 1200 and 1350 ms give single, double, single: the
// double click at 1200 clears the stored time, so the third has nothing to pair with. It stores
// 1350 and may begin the next pair.
void CForm::Click(CControl& control) {
    const uint32_t now = gm->pTimer->GetTotalMs();
    const bool isDouble = m_nLastClickMs && now - *m_nLastClickMs < kDoubleClickMs;
    SendPointerEvent(control, isDouble ? ControlEventId::DoubleClick : ControlEventId::Click);
    RunControlBlock(isDouble ? EEvent::OnDoubleClick : EEvent::OnLeftClick, control);

    // The click that moves to another control cannot begin a double click.
    m_nLastClickMs.reset();
    if (!isDouble && m_pLastClicked == &control) m_nLastClickMs = now;
    m_pLastClicked = &control;
    KillFocus();
}

// Tries the block under the control's own name, and the shared default only if that started
// nothing. For the control "play" with the default "menu_button" the parameters are "menu_button
// play", so "$1" in the block becomes "play". Blocks are only started here; their commands run
// later, in RunBlock.
void CForm::RunControlBlock(EEvent event, const CControl& control) {
    // A block that many controls share learns from its second parameter which of them it runs for.
    const auto start = [&](const XString& element) {
        return ExecuteBlock(event, element, va("%s %s", element, control.name));
    };
    if (start(control.name)) return;
    if (const XString shared = DefaultElement(control, event); !shared.IsEmpty()) start(shared);
}

// Does not release an earlier focus; a caller that may have one calls KillFocus first, as
// ProcessLeftButton does.
void CForm::SetFocus(CControl& control) {
    m_pFocus = &control;
    control.state.Set(Focused);
    control.SendEvent(ControlEventId::FocusGained);
    ExecuteBlock(EEvent::OnGetFocus, control.name);
}

void CForm::KillFocus() {
    if (!m_pFocus) return;
    CControl& control = *m_pFocus;
    control.state.Clear(Focused);
    control.SendEvent(ControlEventId::FocusLost);
    ExecuteBlock(EEvent::OnLostFocus, control.name);
    // Cleared last, so that the control is still the form's focus while it handles FocusLost.
    m_pFocus = nullptr;
}

void CForm::OnChar(const char16_t* text) {
    // An empty text types nothing: read as character 0, its hotkey would be the empty text, and that clicks the
    // first control that has no hotkey.
    if (IsExecutionDisabled() || ViewOf(text).empty()) return;
    // Hotkeys work only while no control has the focus. Either way just the first character of the
    // text is used.
    if (m_pFocus) {
        TypeInto(*m_pFocus, text[0]);
    } else {
        PressHotkey(text[0]);
    }
}

void CForm::TypeInto(CControl& control, char16_t character) {
    ExecuteBlock(EEvent::OnInput, control.name);
    control.OnEvent({.id = ControlEventId::Character, .arg1 = character});
    // Enter has already reached the control as a character; here it also completes the input and
    // gives up the focus.
    if (character != CharCode::Enter) return;
    ExecuteBlock(EEvent::OnInputComplete, control.name);
    KillFocus();
}

// The character is lowered first, so "S" and "s" both look for the hotkey "s". Only the first
// control with that hotkey is considered; if it takes no input, nothing happens. The press starts
// its OnLeftClick block alone, without the Click event, the sound or the shared default block.
void CForm::PressHotkey(char16_t character) {
    const char hotkey[] = {platform::ToAnsiChar(platform::ToLower(character)), '\0'};
    const CControl* control = FindControl(Lookup::Quiet, nullptr, "hotkey", hotkey);
    if (control && control->TakesInput()) ExecuteBlock(EEvent::OnLeftClick, control->name);
}
