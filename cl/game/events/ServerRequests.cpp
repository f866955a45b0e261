// What the server asks of the client's screen.

#include <algorithm>

#include "base/Text.h"
#include "cl/core/console/Console.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/game/CClEntManager.h"
#include "cl/ui/CFormManager.h"
#include "engine/EngineInterface.h"
#include "engine/ILocBook.h"

namespace {

constexpr std::string_view kMessageSlotNames[] = {"objective_slot", "help_slot", "dialog_slot", "use_slot",
                                                  "emotion_slot"};

}  // namespace

void CClEntManager::HandleServerEvent(const ServerEventRecord* record) {
    g_pCLFX->OnServerEvent(*record);
}

void CClEntManager::Archive(CMedia* archive) {
    g_pCLFX->Archive(*archive);
}

void CClEntManager::ReturnToMainMenu() {}

void CClEntManager::ShowMessageBox(const char* textKey, const char* titleKey) {
    ILocBook* book = gm->LOC_GetBook();
    g_pFormManager->MessageBox(book->GetText(textKey), book->GetText(titleKey));
}

void CClEntManager::SetBriefingAutoDeactivate(int32_t) {
    if (g_pConsole) g_pConsole->SetActive(false);
}

void CClEntManager::ParseHudControlAction(const HudControlAction& action, const char* target, const char* args) {
    if (action < HudControlAction::CreateForm || action > HudControlAction::SetControlText) {
        gm->Printf("WARN: Empty HUD control action parsed!");
    } else if (action != HudControlAction::CreateForm && (m_bSkipBriefing || m_bMapLoading)) {
        m_DeferredActions.PushOverwriting({action, target, args});
    }
}

int32_t CClEntManager::GetHudSlotId(const char* name) {
    const auto matches = [name](std::string_view slot) { return EqualsNoCase(slot, ViewOf(name)); };
    return static_cast<int32_t>(std::ranges::find_if(kMessageSlotNames, matches) - kMessageSlotNames);
}
