/*
 * Fills an element's list of transitions from their script descriptions, in two passes. The first
 * takes records from the HUD's shared pool, loads them and registers their names; the second loads
 * the events, which refer to sibling transitions by name. The list keeps the order, while the hash
 * table leads from a name to an index in the pool.
 */
#include "cl/hud/transitions/TransitionList.h"

#include "cl/hud/CHUD.h"
#include "cl/hud/transitions/TransitionDesc.h"
#include "engine/EngineInterface.h"

namespace {

void ReportSkipped(const char* reason) {
    gm->DPrintf("HUD loading error: %s", reason);
    gm->DPrintf("\t\t transition skiped");
}

}  // namespace

void TransitionList::Load(std::span<const TransitionDesc> descs) {
    CHUDPool<CHUDTransition>& pool = HUD()->GetTransitionPool();
    std::vector<const TransitionDesc*> loaded;
    for (const TransitionDesc& desc : descs) {
        if (!AcceptName(desc.name)) continue;

        CHUDTransition* transition = pool.Allocate();
        if (!transition) {
            ReportSkipped(va("cant create transition limit exceed '%s'", desc.name));
            return;
        }
        if (!transition->Load(desc)) {
            gm->DPrintf("HUD loading error: load transition '%s' failed", desc.name.c_str());
            // The record goes back before it enters the list or the name table, so a later block
            // may still use the same name.
            pool.Release(*transition);
            continue;
        }
        // Blocks a, b, c end up as c, b, a, which is also the order in which StartEach asks them.
        m_transitions.insert(m_transitions.begin(), transition);
        m_poolIndices.Insert(desc.name, static_cast<uint32_t>(pool.IndexOf(*transition)));
        loaded.push_back(&desc);
    }
    // Events wait until all names are registered, since an event may name a transition that stands
    // further down in the script.
    for (const TransitionDesc* desc : loaded) Find(desc->name)->LoadEvents(*desc, *this);
}

bool TransitionList::AcceptName(std::string_view name) const {
    if (name.empty()) {
        ReportSkipped("detected empty transition name");
        return false;
    }
    // Of two blocks with one name the first loaded stays.
    if (Find(name)) {
        ReportSkipped(va("detected duplicate transition name '%s'", name));
        return false;
    }
    return true;
}

// AcceptName and the loading of events both take null to mean that no transition has this name.
CHUDTransition* TransitionList::Find(std::string_view name) const {
    return HUD()->GetTransitionPool().At(m_poolIndices.LookupIndex(name));
}
