#pragma once

#include <cstdint>
#include <memory>

#include "cl/ui/controls/CControlText.h"

/// Chooses the screen's resolution among the renderer's 32-bit modes: a click takes the next larger, a right click the
/// next smaller. Applying the form's data stores it in "r_resolution"; the command "ui_checkdevicesettings" then
/// switches to it.
class CControlVMSetting final : public CControlText {
public:
    CControlVMSetting(CForm* owner, std::string_view controlName)
        : CControlText(owner, controlName, ControlType::VMSetting) {}

    bool OnEvent(const ControlEvent& event) override;

private:
    void ReadCurrentMode();
    void ListModes();
    void Step(int32_t direction);
    void ApplyData() const;
    void UpdateText();

    int32_t m_nPackedMode = 0;  ///< As "r_resolution" holds it: the width in the low 16 bits, the height above.
    int32_t m_nModePos = 0;
    std::unique_ptr<int32_t[]> m_pModeIndices;  ///< The renderer's indices, from the smallest mode; listed once.
    int32_t m_nModeCount = 0;
    /// Until the screen's mode has been read there is nothing to store, and "r_resolution" is left alone.
    bool m_bModeRead = false;
};
