/*
 * Keeps one selected screen size as a packed number and offers the renderer's 32-bit modes to step
 * through. UpdateData reads the screen's size and, the first time, builds a sorted list of mode
 * indices; clicks move a position in that list and repack the size found there. Each change of the
 * packed number is followed by UpdateText, so the label and the value that ApplyData stores agree.
 */
#include "cl/ui/controls/CControlVMSetting.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "cl/core/Variables.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"

namespace {

// For 1920 by 1080 this gives 0x04380780: 0x0780 is the width and 0x0438 the height.
int32_t PackMode(uint32_t width, uint32_t height) {
    return static_cast<int32_t>((width & 0xFFFF) | (height << 16));
}

uint32_t WidthOf(int32_t packedMode) {
    return static_cast<uint32_t>(packedMode) & 0xFFFF;
}

// The cast to unsigned makes the shift bring in zeros, and the shift binds tighter than the mask:
// 0x04380780 gives 0x0438, which is 1080.
uint32_t HeightOf(int32_t packedMode) {
    return static_cast<uint32_t>(packedMode) >> 16 & 0xFFFF;
}

const DisplayModeRecord& DisplayMode(int32_t index) {
    return gm->pRenderer->GetDisplayMode(index);
}

}  // namespace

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
        // Taken here without any action, so the base class does not see this event.
        case ControlEventId::RereadSettings:
            return true;
        default:
            return CControlText::OnEvent(event);
    }
}

void CControlVMSetting::ReadCurrentMode() {
    const ScreenInfoRecord screen = GetScreenInfo();
    // Must be set before ListModes, which looks for this size to find the starting position.
    m_nPackedMode = PackMode(screen.width, screen.height);
    m_bModeRead = true;
    // Later activations show the screen's mode again, but keep the list and its position.
    if (!m_pModeIndices) ListModes();
    UpdateText();
}

void CControlVMSetting::ListModes() {
    constexpr uint32_t kBitsPerPixel = 32;
    const auto leastWidth = static_cast<uint32_t>(cl_minresolution->intValue);
    const auto sameSize = [](const DisplayModeRecord& a, const DisplayModeRecord& b) {
        return a.width == b.width && a.height == b.height;
    };

    std::vector<int32_t> indices;
    m_nModePos = 0;
    const int32_t count = gm->pRenderer->GetDisplayModeCount();
    for (int32_t index = 0; index < count; ++index) {
        const DisplayModeRecord& mode = DisplayMode(index);
        if (mode.bitsPerPixel != kBitsPerPixel) continue;
        // A least width of 0 switches this limit off.
        if (leastWidth != 0 && mode.width < leastWidth) continue;
        // Records that share a size give one entry, the first in the renderer's order.
        if (std::ranges::any_of(indices, [&](int32_t listed) { return sameSize(DisplayMode(listed), mode); })) {
            continue;
        }
        if (mode.width == WidthOf(m_nPackedMode) && mode.height == HeightOf(m_nPackedMode)) {
            // The size before push_back is the place this mode is about to take.
            m_nModePos = static_cast<int32_t>(indices.size());
        }
        indices.push_back(index);
    }

    // From a screen that is not in the list, the steps start at the first mode listed.
    if (!indices.empty()) {
        // Sorting moves the entries, so the renderer's index is remembered and its new place
        // looked up. If {0, 2, 5} with position 0 sorts to {2, 5, 0}, the position becomes 2.
        const int32_t chosen = indices[static_cast<size_t>(m_nModePos)];
        std::ranges::sort(indices, {}, [](int32_t index) {
            const DisplayModeRecord& mode = DisplayMode(index);
            return std::pair(mode.width, mode.height);
        });
        m_nModePos = static_cast<int32_t>(std::ranges::find(indices, chosen) - indices.begin());
    }

    m_nModeCount = static_cast<int32_t>(indices.size());
    // Even an empty list gives a non-null pointer, so it is not built again; Step therefore checks
    // the count as well.
    m_pModeIndices = std::make_unique<int32_t[]>(indices.size());
    std::ranges::copy(indices, m_pModeIndices.get());
}

void CControlVMSetting::Step(int32_t direction) {
    if (!m_pModeIndices || m_nModeCount == 0) return;
    // The position stops at either end and does not wrap round.
    m_nModePos = Clamp(m_nModePos + direction, 0, m_nModeCount - 1);
    const DisplayModeRecord& mode = DisplayMode(m_pModeIndices[static_cast<size_t>(m_nModePos)]);
    m_nPackedMode = PackMode(mode.width, mode.height);
    UpdateText();
}

void CControlVMSetting::ApplyData() const {
    if (m_bModeRead) r_resolution->SetInt(m_nPackedMode);
}

void CControlVMSetting::UpdateText() {
    text.Set(vaW(u"%dx%d", WidthOf(m_nPackedMode), HeightOf(m_nPackedMode)));
}
