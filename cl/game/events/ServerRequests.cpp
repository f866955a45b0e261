// What the server asks of the client's screen.

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "cl/core/Script.h"
#include "cl/core/Variables.h"
#include "cl/core/console/Console.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/game/CClEntManager.h"
#include "cl/game/events/ServerEvents.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"

namespace {

void CreateForm(const XString& name, const char* scriptPath) {
    if (!g_pFormManager || g_pFormManager->FindForm(name)) return;
    g_pFormManager->AddForm(std::make_unique<CForm>(name.c_str())).ReadScript(scriptPath ? scriptPath : "");
}

/// The words are the name of a property and a key of the book.
void SetLocalisedText(const CClEntManager& game, const CPropertyGroup& properties, CScript& words) {
    CProperty* property = properties.FindProperty(words.GetTokenStr());
    if (property) property->SetText(game.GetLocText(words.GetTokenStr().c_str()));
}

void SetFormText(const CClEntManager& game, HudControlAction action, const XString& formName, std::string_view args) {
    const CForm* form = g_pFormManager ? g_pFormManager->FindForm(formName) : nullptr;
    if (!form) return;

    CScript words;
    words.LoadMemory(args);
    if (action != HudControlAction::SetControlText) {
        SetLocalisedText(game, form->properties, words);
    } else if (const CControl* control = form->FindControl(Lookup::Quiet, words.GetTokenStr().c_str())) {
        SetLocalisedText(game, control->properties, words);
    }
}

}  // namespace

void CClEntManager::HandleServerEvent(const ServerEventRecord* record) {
    if (!m_bActive) return;

    // Neither the length nor the terminator of the sender's text is relied on.
    ServerEventRecord event = *record;
    const std::string_view text(record->text.text, XString::kMaxLength);
    event.text = text.substr(0, text.find('\0'));

    if (!g_pCLFX->OnServerEvent(event)) DispatchServerEvent(*this, event);
}

void CClEntManager::ReturnToMainMenu() {
    if (!g_pFormManager->IsCurrentForm(FormName::MainMenu) || g_startscene->text[0] == '\0') return;
    m_bMainMenuRequest = true;
    gm->pCommands->ExecuteText("changemode single", ExecMode::Now);
    gm->pCommands->ExecuteText(va("map %s", g_startscene->text));
}

void CClEntManager::ShowMessageBox(const char* titleKey, const char* textKey) {
    g_pFormManager->MessageBox(GetLocText(textKey), GetLocText(titleKey));
}

void CClEntManager::SetBriefingAutoDeactivate(int32_t value) {
    const CForm* briefing = g_pFormManager ? g_pFormManager->FindForm(FormName::Briefing) : nullptr;
    if (CProperty* closes = briefing ? briefing->properties.FindProperty("auto_deactivate") : nullptr) {
        closes->SetInt(value);
    }
    if (g_pConsole) g_pConsole->SetActive(false);
}

void CClEntManager::ParseHudControlAction(const HudControlAction& action, const char* target, const char* args) {
    if (action < HudControlAction::CreateForm || action > HudControlAction::SetControlText) {
        gm->Printf("WARN: Empty HUD control action parsed!");
    } else if (action == HudControlAction::CreateForm) {
        CreateForm(target, args);
    } else if (m_bSkipBriefing || m_bMapLoading) {
        // The oldest of a full ring is given up. Were the ring's places counted past its end, the replay would run
        // the newest action twice, in the oldest one's place and again at its own.
        m_DeferredActions.PushOverwriting({action, target, args});
    } else if (action == HudControlAction::ActivateForm) {
        if (g_pFormManager) g_pFormManager->ActivateForm(XString(target).c_str());
    } else {
        SetFormText(*this, action, target, ViewOf(args));
    }
}

int32_t CClEntManager::GetHudSlotId(const char* name) {
    const auto matches = [name](std::string_view slot) { return EqualsNoCase(slot, ViewOf(name)); };
    return static_cast<int32_t>(std::ranges::find_if(kMessageSlotNames, matches) - kMessageSlotNames.begin());
}
