#include "Quib/Controls/DispatchScope.h"

#include <utility>
#include <vector>

#include "Quib/Controls/BaseControl.h"

namespace {

int g_depth = 0;
constinit std::vector<CBaseControl*> g_destroyed;

}  // namespace

DispatchScope::DispatchScope() {
    ++g_depth;
}

DispatchScope::~DispatchScope() {
    // The scope stays open meanwhile, since a destructor may destroy further controls.
    while (g_depth == 1 && !g_destroyed.empty()) {
        for (CBaseControl* control : std::exchange(g_destroyed, {})) delete control;
    }
    --g_depth;
}

void DispatchScope::DeleteLater(CBaseControl* control) const {
    g_destroyed.push_back(control);
}
