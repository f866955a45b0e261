#pragma once

#include <algorithm>
#include <vector>

#include "tests/fuzz/FuzzRig.h"
#include "tests/support/ToolkitDesktop.h"

/// The toolkit's desktop, made once for the run. An input may leave windows, boxes and menus open, controls that belong
/// to nothing, and errors; ForgetInput disposes of all of them, so that the next input meets the desktop as it was
/// made.
struct FuzzDesk : DeskTopTest {
    FuzzDesk() {
        for (CBaseControl* child : desktop->ChildrenOf()) m_lasting.emplace_back(child);
    }

    void TestBody() override {}

    void ForgetInput() {
        Release();
        for (CBaseControl* child : desktop->ChildrenOf()) {
            const auto lasting = [child](const WeakRef<CBaseControl>& kept) { return kept.Refers(child); };
            if (std::ranges::none_of(m_lasting, lasting)) DestroyControl(child);
        }
        DestroyStrays();
        Wait(10);
        TakeErrors();
    }

private:
    std::vector<WeakRef<CBaseControl>> m_lasting;
};
