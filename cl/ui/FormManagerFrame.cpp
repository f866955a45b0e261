// The form manager's frame: input, the current form, and the message boxes over it.

#include "cl/core/Variables.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/CUIMessageBox.h"
#include "cl/ui/base/CForm.h"
#include "cl/ui/base/IFormToolkit.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineInput.h"

namespace {

constexpr int kMaxMessageBoxes = 4;

/// Where the pointer can touch no control.
constexpr XVec2 kParkedPointer{-10000.0f, -10000.0f};

struct InputKey {
    Key key;
    FormInput input;
};

// Enter and Space set the same flag, so letting go of one while the other is held does not count
// as a release.
constexpr InputKey kInputKeys[] = {
    {Key::Escape, FormInput::Escape},
    {Key::Up, FormInput::Up},
    {Key::Down, FormInput::Down},
    {Key::Enter, FormInput::Confirm},
    {Key::Space, FormInput::Confirm},
    {Key::MouseLeft, FormInput::LeftButton},
    {Key::MouseRight, FormInput::RightButton},
};

InputMask ReadInputMask() {
    IEngineInput& input = *gm->pInput;
    InputMask mask;
    for (const InputKey& row : kInputKeys) {
        if (input.IsKeyDown(row.key)) mask |= row.input;
    }
    if (input.IsKeyDown(input.FindKeyForCommand("console_showhide"))) mask |= FormInput::Console;
    // Other is reported only when none of the keys above is down.
    return !mask && input.AnyInput() ? FormInput::Other : mask;
}

}  // namespace

void CFormManager::Frame() {
    UpdateInput();
    if (!HasCurrentForm()) return;

    m_bInFrame = true;
    RunForm(*GetCurrentForm());
    m_bInFrame = false;
    // Waits until RunForm has returned, because that still draws through its reference after a
    // command has removed the form.
    m_Retired.RemoveAll();
}

/// The form's commands may leave it or remove it; it is the one that this frame shows all the same.
void CFormManager::RunForm(CForm& form) {
    // While a box is up the form is drawn but not updated, so its mouse handling, blocks and
    // transitions stand still.
    if (CUIMessageBox* box = m_MessageBoxes.First()) {
        if (!box->Update(m_Pointer)) CloseMessageBox();
    } else if (!form.Update()) {
        return ActivateForm(nullptr);
    }

    form.Draw();
    form.DrawPointer();
    // Asked for again, since the box above may have been closed and `form.Update` may have opened
    // one.
    if (CUIMessageBox* box = m_MessageBoxes.First()) box->Draw();
    // Drawn once more so that the pointer lies over the box.
    form.DrawPointer();
}

void CFormManager::UpdateInput() {
    const InputMask mask = ReadInputMask();
    // A lock hides the input until everything has been let go. If Enter is down when it is set,
    // `current` stays empty; the first frame with an empty mask lifts the lock, and a press in the
    // next frame counts.
    m_Input = {.previous = m_Input.current, .current = m_bInputLocked ? InputMask() : mask};
    if (!mask) m_bInputLocked = false;
    UpdatePointer();

    if (CUIMessageBox* box = m_MessageBoxes.First()) {
        box->SetButtons(m_Input.previous, m_Input.current);
    } else if (HasCurrentForm()) {
        GetCurrentForm()->SetMouseButtons(m_Input.previous, m_Input.current);
    }
}

void CFormManager::UpdatePointer() {
    if (cl_show_ui_editor->intValue == 0) {
        m_Pointer = PixelsToUI(GetPointerPixels());
    } else if (g_pFormToolkit) {  // The editor's pointer is the toolkit's; without the toolkit it stays where it was.
        m_Pointer = IsPointerOverEditor() ? kParkedPointer : ToVector(UI_ScreenToForm(GetPointerPixels()));
    }
}

void CFormManager::OnChar(const char16_t* text) {
    if (HasCurrentForm()) GetCurrentForm()->OnChar(text);
}

void CFormManager::OnServerInfo(const void* record) {
    if (HasCurrentForm()) GetCurrentForm()->OnServerInfo(record);
}

void CFormManager::MessageBox(std::u16string_view text, std::u16string_view title) {
    // With four boxes held, a fifth is reported and dropped.
    if (m_MessageBoxes.Count() < kMaxMessageBoxes) {
        m_MessageBoxes.Emplace(title, text);
        return;
    }
    constexpr const char* kFull = "CFormManager::MessageBox : Can't create Message Box, stack is full";
    gm->DPrintf("%s", kFull);
    gm->Printf("%s", kFull);
}

// True when another box waits behind the closed one.
bool CFormManager::CloseMessageBox() {
    m_MessageBoxes.RemoveAt(0);
    return !m_MessageBoxes.IsEmpty();
}
