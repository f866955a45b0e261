/*
 * Lets the player choose the key of a console command. A click starts a capture, and Draw then
 * polls the engine's input until a key arrives or the wait is cancelled; all slots share
 * g_pCapturingSlot, which lets only one wait. UpdateData loads the engine's binding into the
 * properties, a captured or cleared key changes only those, and ApplyData writes them back. A slot
 * of type KeyPair also finds its clearing button among the form's controls, places it on each Draw
 * and takes it along when it is removed.
 */
#include "cl/ui/controls/CControlKeySlot.h"

#include "base/Format.h"
#include "cl/core/KeyDisplayName.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"
#include "cl/ui/controls/CControlButton.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineInput.h"
#include "engine/ILocBook.h"

namespace {

// Set by StartCapture and reset by EndCapture. Null means that the next clicked slot may wait.
const CControlKeySlot* g_pCapturingSlot = nullptr;

}  // namespace

NewControl CreateKeyPairControl(CForm& form, std::string_view name) {
    constexpr int32_t kSlotWidth = 80;
    constexpr int32_t kHeight = 20;

    CControl* slot = CFormManager::CreateControl("keyslot", XString(name).c_str(), &form);
    NewControl made = CreateControlByKeyword(form, "button", va("%s_button", XString(name).c_str()));
    // The slot becomes a KeyPair only below, so one left without its button is never asked to look
    // for it.
    if (!slot || !made.unlisted) return {.listed = slot};
    CControl& button = form.AddControl(std::move(made.unlisted));

    slot->type = ControlType::KeyPair;
    slot->width.Set(kSlotWidth);
    slot->height.Set(kHeight);
    button.width.Set(kHeight);
    button.height.Set(kHeight);
    static_cast<CControlButton&>(button).text.Set(u"");
    button.default_on_mouseover.Set(u"keys_over_bt_clear");
    button.default_on_mouseout.Set(u"keys_out_bt_clear");
    // The listener brings the button's clicks to Notify. Together with `dependent` it is also how
    // FindPairButton recognises the button, so both must stay set.
    button.SetListener(slot);
    button.dependent = true;
    return {.listed = slot};
}

CControlKeySlot::~CControlKeySlot() {
    // A slot that goes while it waits would leave the engine's input captured and no other slot able to wait.
    if (g_pCapturingSlot == this) EndCapture();
}

bool CControlKeySlot::OnEvent(const ControlEvent& event) {
    switch (event.id) {
        case ControlEventId::Click:
            StartCapture();
            return true;
        case ControlEventId::UpdateData:
            LoadBinding();
            return true;
        case ControlEventId::ApplyData:
            ApplyBinding();
            return true;
        case ControlEventId::ResetToDefaults:
            ApplyDefaultBinding();
            return true;
        case ControlEventId::FormDeactivated:
            // A closed form draws no more, so nothing would end the capture and the engine would keep every key.
            if (g_pCapturingSlot == this) CancelCapture();
            [[fallthrough]];
        default:
            return CControlText::OnEvent(event);
    }
}

bool CControlKeySlot::Notify(CControl&, const ControlEvent& event) {
    // Events other than a click are taken as well, without effect.
    if (event.id == ControlEventId::Click) ClearBinding();
    return true;
}

void CControlKeySlot::OnRemove() {
    if (CControlButton* button = FindPairButton()) CFormManager::RemoveControl(button, form);
}

void CControlKeySlot::Draw() {
    // Polled before the text is drawn, so a captured key's name shows in the same frame.
    PollCapture();
    CControlText::Draw();
    if (CControlButton* button = FindPairButton()) PlacePairButton(*button);
}

void CControlKeySlot::StartCapture() {
    // While any slot waits, further clicks are ignored, those on the waiting slot included.
    if (g_pCapturingSlot) return;

    g_pCapturingSlot = this;
    gm->pInput->SetCaptureMode(true);
    get_any_input.Set(1);
    text.Set(gm->LOC_GetBook()->GetText("SYS_PressAnyKey"));
}

void CControlKeySlot::PollCapture() {
    Key key{};
    // A slot that does not wait stops before it asks for the key, which may be meant for another.
    if (!get_any_input.Get() || !gm->pInput->GetCapturedKey(key)) return;
    // These two belong to the menu and the console. The grave accent key also stops the waiting: a slot still waiting
    // once its capture ended would take the key that the player presses for the next slot that waits.
    if (key == Key::Escape || key == Key::Grave) return CancelCapture();

    const XStringW shownName = KeyDisplayName(key);
    // The two slots swap keys, so that no key serves both. If this slot has F, the other G, and G
    // is pressed, the other gets F. It must happen before key_dik is overwritten, as the old key
    // is read from there.
    if (CControlKeySlot* other = FindOtherSlotWith(key)) other->SetKey(static_cast<Key>(key_dik.Get()));
    key_dik.Set(static_cast<int32_t>(key));
    text.Set(shownName);
    EndCapture();
}

void CControlKeySlot::CancelCapture() {
    text.Set(text_original.Get());
    EndCapture();
}

// A captured key, a cancelled wait and the destruction of a waiting slot all end here, so the
// engine's capture mode and the shared pointer are reset together.
void CControlKeySlot::EndCapture() {
    get_any_input.Set(0);
    gm->pInput->SetCaptureMode(false);
    g_pCapturingSlot = nullptr;
    state.Clear(FormControlState::LeftHeld);
}

// Searches this form only; a slot of another form with the same key goes unnoticed.
CControlKeySlot* CControlKeySlot::FindOtherSlotWith(Key key) const {
    for (CControl* control : form->GetControls()) {
        auto* slot = dynamic_cast<CControlKeySlot*>(control);
        if (slot && slot != this && slot->key_dik.Get() == static_cast<int32_t>(key)) return slot;
    }
    return nullptr;
}

void CControlKeySlot::SetKey(Key key) {
    key_dik.Set(static_cast<int32_t>(key));
    text.Set(KeyDisplayName(key));
}

void CControlKeySlot::LoadBinding() {
    SetKey(gm->pInput->FindKeyForCommand(action_on_down.GetAnsi()));
    key_dik_original.Set(key_dik.Get());
    text_original.Set(text.Get());
}

void CControlKeySlot::ApplyBinding() const {
    const auto key = static_cast<Key>(key_dik.Get());
    const auto bind = [&](KeyEdge edge, const XString& command) {
        if (command.IsEmpty()) return;
        // The command first leaves its old key, or it would answer to both. With Key::Unknown it
        // stops there, and the command stays without a key.
        gm->pInput->UnbindCommand(command);
        if (key != Key::Unknown) gm->pInput->BindKey(edge, key, command.c_str(), false, exec_in_console.Get());
    };
    bind(KeyEdge::Down, action_on_down.GetAnsi());
    bind(KeyEdge::Up, action_on_up.GetAnsi());
}

void CControlKeySlot::ApplyDefaultBinding() {
    const XString keyName = default_binding.GetAnsi();
    const Key key = gm->pInput->KeyNameToCode(keyName);
    if (key == Key::Unknown) {
        gm->ErrorBox({}, "Incorrect default binding '%s' for slot '%s'", keyName.c_str(), name.c_str());
        return;
    }
    key_dik.Set(static_cast<int32_t>(key));
    // Unlike a captured key, the default reaches the engine at once. Reading it back then
    // refreshes the shown text and the remembered originals.
    ApplyBinding();
    LoadBinding();
}

// The engine keeps its binding until ApplyBinding runs.
void CControlKeySlot::ClearBinding() {
    key_dik.Set(0);
    text.Set(u"");
}

CControlButton* CControlKeySlot::FindPairButton() const {
    if (type != ControlType::KeyPair) return nullptr;
    for (CControl* control : form->GetControls()) {
        if (control->dependent && control->GetListener() == this) return dynamic_cast<CControlButton*>(control);
    }
    return nullptr;
}

void CControlKeySlot::PlacePairButton(CControlButton& button) {
    // The button starts where the slot ends: x 100 and width 80 put it at 180. This is repeated on
    // each Draw, so the button follows a slot that moves.
    button.x.SetFloat(x.GetFloat() + width.GetFloat());
    button.y.Set(y.Get());
    button.visible.Set(TakesInput());
    if (const CProperty* icon = form->properties.FindProperty("icon_clear", Lookup::Quiet)) {
        button.image.CopyFrom(*icon);
    }

    // Only once, so that the script's blocks can light the button.
    if (std::exchange(m_bClearColorApplied, true)) return;
    // The flag is already set here, so a form without this property is not asked again.
    if (const CProperty* color = form->properties.FindProperty("icon_clear_color", Lookup::Quiet)) {
        button.color_image.CopyFrom(*color);
    }
}
