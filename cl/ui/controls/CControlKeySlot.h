#pragma once

#include "cl/ui/ControlTypes.h"
#include "cl/ui/controls/CControlText.h"
#include "engine/Keys.h"

class CControlButton;

/// Shows the key of a console command, and after a click takes the next key that is pressed instead. The engine's
/// binding changes only when the form applies its data. One slot at most waits for a key.
class CControlKeySlot final : public CControlText {
public:
    CControlKeySlot(CForm* owner, std::string_view controlName)
        : CControlText(owner, controlName, ControlType::KeySlot) {}
    ~CControlKeySlot() override;

    bool OnEvent(const ControlEvent& event) override;
    /// A click that another control passes on clears the slot.
    bool Notify(CControl& sender, const ControlEvent& event) override;
    void OnRemove() override;
    void Draw() override;

    CPropertyInt& get_any_input = properties.Add<CPropertyInt>("get_any_input");  ///< 1 while it waits.
    CPropertyText& action_on_down = properties.Add<CPropertyText>("action_on_down");
    CPropertyText& action_on_up = properties.Add<CPropertyText>("action_on_up");
    CPropertyText& text_original = properties.Add<CPropertyText>("text_original");
    CPropertyInt& key_dik = properties.Add<CPropertyInt>("key_dik");
    CPropertyInt& key_dik_original = properties.Add<CPropertyInt>("key_dik_original");
    CPropertyText& default_binding = properties.Add<CPropertyText>("default_binding");  ///< A key's name.
    CPropertyBool& exec_in_console = properties.Add<CPropertyBool>("exec_in_console");

private:
    void StartCapture();
    void PollCapture();
    void CancelCapture();
    void EndCapture();
    CControlKeySlot* FindOtherSlotWith(Key key) const;
    void SetKey(Key key);

    void LoadBinding();
    void ApplyBinding() const;
    void ApplyDefaultBinding();
    void ClearBinding();

    /// Null for a plain slot, and once the button has left the form.
    CControlButton* FindPairButton() const;
    void PlacePairButton(CControlButton& button);

    bool m_bClearColorApplied = false;
};

/// A key slot with a button at its right that clears it. Scripts name only the slot, which is returned.
NewControl CreateKeyPairControl(CForm& form, std::string_view name);
