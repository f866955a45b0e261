#include "Quib/Controls/DispatchScope.h"

#include <utility>
#include <vector>

#include "Quib/Controls/BaseControl.h"

namespace {

constinit std::vector<CBaseControl*> g_destroyed;

}  // namespace

void DispatchScope::DeleteDestroyed() {
    while (!g_destroyed.empty()) {
        for (CBaseControl* control : std::exchange(g_destroyed, {})) delete control;
    }
    s_hasDestroyed = false;
}

void DispatchScope::DeleteLater(CBaseControl* control) const {
    g_destroyed.push_back(control);
    s_hasDestroyed = true;
}
