#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "cl/ui/controls/CControlText.h"

/// Chooses the screen's resolution: a click takes the next larger, a right click the next smaller. Applying the form's
/// data stores it in "r_resolution"; the command "ui_checkdevicesettings" then switches to it.
class CControlVMSetting final : public CControlText {
public:
    CControlVMSetting(CForm* owner, std::string_view controlName)
        : CControlText(owner, controlName, ControlType::VMSetting) {}

    bool OnEvent(const ControlEvent& event) override;

private:
    struct Mode {
        auto operator<=>(const Mode&) const = default;

        uint16_t width = 0;
        uint16_t height = 0;
    };

    void ReadCurrentMode();
    void ListModes();
    void Step(int direction);
    void ApplyData() const;
    void Choose(Mode mode);

    std::optional<Mode> m_Chosen;  ///< None until the screen's has been read.
    std::vector<Mode> m_Modes;     ///< From the smallest; listed once.
    int m_nModePos = 0;
};
