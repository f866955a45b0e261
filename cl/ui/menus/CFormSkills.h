#pragma once

#include "cl/ui/menus/MenuForm.h"

/// Spends bonus points on five skills, each a progress bar that the script lets the player change. Applying the form's
/// data sends them to the game, and the form closes once the game has had time to take them.
class CFormSkills final : public MenuForm<CFormSkills> {
public:
    using MenuForm::MenuForm;

    void Activate() override;
    void Deactivate() override;
    void ApplyFormData() override;
    bool Update() override;

    /// The texture of the control "background".
    CPropertyFileName& background_shader = properties.Add<CPropertyFileName>("background_shader");

private:
    bool RunOwnCommand(EEventCommand id) override;
    MenuControl FindBar(const char* skill) const;
    void AutoBalance() const;

    bool m_bClosing = false;
    int32_t m_nAppliedStamp = 0;  ///< The state stamp of the player's entity when the skills were sent.
};
