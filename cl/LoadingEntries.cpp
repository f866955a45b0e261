// The host's reports on a level that is loading, which go to the briefing.

#include "cl/Entries.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/menus/CFormBriefing.h"

namespace {

/// Null when there is no such form.
CFormBriefing* FindBriefing() {
    return dynamic_cast<CFormBriefing*>(g_pFormManager->FindForm(FormName::Briefing));
}

}  // namespace

void Client_BeginLoading(const XMapInfo* info) {
    if (CFormBriefing* briefing = FindBriefing()) briefing->BeginLoading(*info);
}

void Client_LoadingProgress(float fraction) {
    if (CFormBriefing* briefing = FindBriefing()) briefing->ShowProgress(fraction);
}
