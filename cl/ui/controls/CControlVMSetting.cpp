#include "cl/ui/controls/CControlVMSetting.h"

#include <algorithm>

#include "base/Format.h"
#include "cl/core/Variables.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"

bool CControlVMSetting::OnEvent(const ControlEvent& event) {
    switch (event.id) {
        case ControlEventId::Click:
            Step(+1);
            return true;
        case ControlEventId::RightClick:
            Step(-1);
            return true;
        case ControlEventId::UpdateData:
            ReadCurrentMode();
            return true;
        case ControlEventId::ApplyData:
            ApplyData();
            return true;
        case ControlEventId::RereadSettings:
            return true;
        default:
            return CControlText::OnEvent(event);
    }
}

void CControlVMSetting::ReadCurrentMode() {
    const ScreenInfoRecord screen = GetScreenInfo();
    Choose({static_cast<uint16_t>(screen.width), static_cast<uint16_t>(screen.height)});
    if (m_Modes.empty()) ListModes();
}

void CControlVMSetting::ListModes() {
    constexpr uint32_t kBitsPerPixel = 32;
    const auto leastWidth = static_cast<uint32_t>(cl_minresolution->intValue);

    for (int32_t index = 0; index < gm->pRenderer->GetDisplayModeCount(); ++index) {
        const DisplayModeRecord& mode = gm->pRenderer->GetDisplayMode(index);
        if (mode.bitsPerPixel != kBitsPerPixel || mode.width < leastWidth) continue;
        m_Modes.push_back({static_cast<uint16_t>(mode.width), static_cast<uint16_t>(mode.height)});
    }
    if (m_Modes.empty()) return;

    // From a screen that is not in the list, the steps start at the renderer's first mode.
    const Mode start = std::count(m_Modes.begin(), m_Modes.end(), *m_Chosen) ? *m_Chosen : m_Modes.front();
    std::sort(m_Modes.begin(), m_Modes.end());
    m_Modes.erase(std::unique(m_Modes.begin(), m_Modes.end()), m_Modes.end());
    m_nModePos = static_cast<int>(std::find(m_Modes.begin(), m_Modes.end(), start) - m_Modes.begin());
}

void CControlVMSetting::Step(int direction) {
    if (m_Modes.empty()) return;
    m_nModePos = Clamp(m_nModePos + direction, 0, static_cast<int>(m_Modes.size()) - 1);
    Choose(m_Modes[static_cast<size_t>(m_nModePos)]);
}

void CControlVMSetting::ApplyData() const {
    if (m_Chosen) r_resolution->SetInt(static_cast<int32_t>(uint32_t{m_Chosen->height} << 16 | m_Chosen->width));
}

void CControlVMSetting::Choose(Mode mode) {
    m_Chosen = mode;
    text.Set(vaW(u"%dx%d", mode.width, mode.height));
}
