// The form manager's list and stack, and the rules by which forms open and close.

#include "cl/ui/CFormManager.h"

#include <utility>

#include "base/ErrorHook.h"
#include "base/Format.h"
#include "base/Text.h"
#include "cl/core/LevelResult.h"
#include "cl/core/Variables.h"
#include "cl/core/Volumes.h"
#include "cl/ui/CUIMessageBox.h"
#include "cl/ui/ControlTypes.h"
#include "cl/ui/FixedForms.h"
#include "cl/ui/base/CForm.h"
#include "cl/ui/base/IFormGame.h"
#include "cl/ui/base/IFormToolkit.h"
#include "engine/CVarsContainer.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineAllocator.h"
#include "engine/IEngineCommands.h"
#include "engine/IEngineSound.h"
#include "engine/XGameRules.h"

namespace {

constexpr size_t kMaxStackDepth = 30;

// Values of g_gamemode.
constexpr int kSinglePlayer = 0;
constexpr int kMultiplayer = 2;

// A connected client counts as loading only while its map is still being loaded.
bool IsLevelLoading(ConnectionState state) {
    return state == ConnectionState::Loading ||
           (state == ConnectionState::ConnectedLoading && g_pFormGame->IsMapLoading());
}

// Outside single player the briefing is always wanted. In single player it takes a nonzero
// sv_localhost and an engine that does not suppress it.
bool WantsBriefing() {
    return g_gamemode->intValue != kSinglePlayer || (sv_localhost->intValue != 0 && !gm->IsBriefingSuppressed());
}

void SetMainMenuSound() {
    if (!g_pFormGame->IsMainMenuRequested()) {
        // No menu was asked for, so only the volumes are applied. In the other case a stream that
        // plays already is left alone, and returning to the main menu does not restart the music.
        ApplyVolumes();
    } else if (!gm->pSound->IsStreamPlaying()) {
        gm->pSound->PlayStream("menu.ogg", true);
    }
}

void LeaveGame() {
    gm->pCommands->ExecuteText("shutdown");
}

// The result is still null when no form is current, so callers have to check it. The manager is
// touched only for a null argument.
CForm* GivenOrCurrent(CForm* form) {
    return form ? form : g_pFormManager->GetCurrentForm();
}

}  // namespace

CFormManager::CFormManager() {
    gm->pAllocator->LogCheckpoint("CFormManager::CFormManager begin");
    for (const FixedForm& form : GetFixedForms()) {
        AddForm(form.create(form.name));
        gm->pAllocator->LogCheckpoint("------after init '%s'", form.checkpoint ? form.checkpoint : form.name);
    }
    // From here on this count is also the number of the first custom form, because later forms are
    // added behind the fixed ones.
    m_nFixedForms = m_Forms.Count();
}

// Defined here, where CForm and CUIMessageBox are complete types; the header only declares them,
// and the owning pointers need the full types to delete.
CFormManager::~CFormManager() = default;

int CFormManager::FindFormIndex(std::string_view name) const {
    return m_Forms.FindIndex([&](const CForm& form) { return form.name == name; });
}

CForm* CFormManager::FindForm(std::string_view name) const {
    return m_Forms[FindFormIndex(name)];
}

CForm& CFormManager::AddForm(std::unique_ptr<CForm> form) {
    // The reference outlives a growing list, since the list holds pointers and the form itself
    // does not move.
    return *m_Forms[m_Forms.Add(std::move(form))];
}

// Forms are known by their position, so all kept numbers above the gap move down by one. Removing
// form 3 turns a stack of 1, 3, 5 into 1, 4, and a current form 5 into 4.
void CFormManager::RemoveForm(const CForm& form) {
    const int removed = m_Forms.IndexOf(&form);
    if (removed == kNoForm) return;

    const auto renumber = [removed](int& index) {
        // kNoForm is below every valid index and so stays as it is.
        if (index > removed) --index;
    };
    std::erase(m_Stack, removed);
    for (int& index : m_Stack) renumber(index);
    if (m_nCurrent == removed) m_nCurrent = kNoForm;
    renumber(m_nCurrent);
    // This one is a count, yet the same rule fits: of 10 fixed forms, removing number 9 leaves 9,
    // while removing number 10, the first custom form, leaves 10.
    renumber(m_nFixedForms);
    // Comes last, because outside a frame it destroys the form that `form` refers to.
    TakeForm(removed);
}

// The custom forms are the last ones, so no other form changes its number. The stack keeps theirs: a form that is
// closed onto one of them returns to the game.
void CFormManager::RemoveCustomForms() {
    while (m_Forms.Count() > m_nFixedForms) TakeForm(m_Forms.Count() - 1);
    if (m_nCurrent >= m_nFixedForms) m_nCurrent = kNoForm;
}

void CFormManager::TakeForm(int index) {
    auto taken = m_Forms.TakeAt(index);
    // During a frame the form's own code may still be on the call stack, so it is parked instead
    // of destroyed. Otherwise it is freed when `taken` goes out of scope.
    if (m_bInFrame) m_Retired.Add(std::move(taken));
}

void CFormManager::ForEachNamedForm(const CVarsContainer& names, void (CForm::*operation)()) {
    // Counts the names not yet matched, to stop early. A name listed twice runs the operation
    // twice and counts twice; a name that no form has keeps the search going through the whole
    // list.
    int unserved = names.GetCount();
    for (CForm* form : m_Forms) {
        for (const CEventVar& name : names) {
            if (form->name != name.GetString()) continue;
            (form->*operation)();
            if (--unserved == 0) return;
        }
    }
}

bool CFormManager::IsCurrentForm(const char* name) const {
    // An empty name matches nothing, not even a current form without a name.
    return HasCurrentForm() && !ViewOf(name).empty() && GetCurrentForm()->name == name;
}

bool CFormManager::IsOverlay() const {
    return !HasCurrentForm() || GetCurrentForm()->IsOverlay();
}

bool CFormManager::IsGameLost() {
    return g_pFormGame->IsDeathCameraRunning() || sv_levelresult->intValue == kLevelLost;
}

void CFormManager::ActivateForm(const char* name) {
    // Leaving the load form normally returns to what lies beneath. After a death or a loss there
    // is no game to go back to, so the in-game menu opens instead.
    if (!name && IsCurrentForm(FormName::LoadGame) && IsGameLost()) name = FormName::InGameMenu;
    const int named = name ? FindFormIndex(name) : kNoForm;
    const bool isBriefing = ViewOf(name) == FormName::Briefing;

    if (HasCurrentForm()) GetCurrentForm()->Deactivate();
    // Opening a form by name leaves the stack untouched: the form being left comes back later only
    // if its number was pushed.
    m_nCurrent = named != kNoForm ? named : PopForm();
    // The stack may name a custom form that has gone since.
    if (!m_Forms.IsValidIndex(m_nCurrent)) m_nCurrent = kNoForm;
    if (!HasCurrentForm()) return gm->ResumeGame();

    GetCurrentForm()->Activate();
    m_bInputLocked = true;
    m_Input.current = {};

    // The scene behind the main menu plays on, and so does a game that has other players.
    const bool gameGoesOn = g_pFormGame->IsMainMenuRequested() || g_gamemode->intValue == kMultiplayer;
    // The briefing pauses the game even where it would otherwise go on.
    if (!gameGoesOn || isBriefing) gm->PauseGame();
    AdjustToCurrentForm();
}

void CFormManager::AdjustToCurrentForm() {
    if (IsCurrentForm(FormName::InGameMenu) && IsGameLost()) {
        // The form is sure to be found, being the current one, but its script may lack the
        // control.
        CControl* back = FindForm(FormName::InGameMenu)->FindControl(Lookup::Reported, "return");
        if (back) back->visible.Set(false);
    }
    if (IsCurrentForm(FormName::MainMenu)) SetMainMenuSound();
}

void CFormManager::ActivateCustomForm(const char* name, const char* scriptPath) {
    if (ViewOf(name).empty()) return;
    // A form cuts a long name, and is found by what is left: sought by the whole name, it would be made again at every
    // call and never shown.
    const XString formName = name;
    // The script is read only when the form is first made. While the form stays in the list, later
    // calls need no path.
    if (!FindForm(formName)) {
        if (!scriptPath) return gm->DPrintf("Can't activate %s custom form.", name);
        AddForm(std::make_unique<CForm>(name)).ReadScript(scriptPath);
    }
    ActivateForm(formName.c_str());
}

// Each round goes back one form, until the stack is empty or yields kNoForm. In a lost game the
// load form first gives way to the in-game menu, which takes one round more.
void CFormManager::CloseAllForms() {
    while (HasCurrentForm()) ActivateForm(nullptr);
}

void CFormManager::PushForm(int index) {
    if (m_Stack.size() == kMaxStackDepth) return gm->DPrintf("CFormManager::PushForm : stack overflow");
    // An index that names no form would be made current when it is popped, and nothing could be shown or closed; it
    // returns to the game instead.
    m_Stack.push_back(m_Forms.IsValidIndex(index) ? index : kNoForm);
}

int CFormManager::PopForm() {
    // An empty stack means a return to the game, just like an entry of kNoForm.
    if (m_Stack.empty()) return kNoForm;
    const int index = m_Stack.back();
    m_Stack.pop_back();
    return index;
}

void CFormManager::ToggleMenu() {
    // Once the level is no longer running, the menu key cannot dismiss the skills form.
    if (sv_levelresult->intValue != kLevelRunning && IsCurrentForm(FormName::Skills)) return;
    if (HasCurrentForm()) return CloseMenu();

    if (gm->GetConnectionState() == ConnectionState::InGame) {
        OpenMenu();
        g_pFormGame->PauseSounds(true);
    } else {
        ActivateForm(FormName::MainMenu);
    }
    // Reached only on the opening path; closing a menu leaves the pointer where it is.
    m_Pointer = kVirtualScreenCentre;
}

// The result of the level decides first: a finished level is left, and a running one gets the menu
// of its game mode. Any other result opens nothing.
void CFormManager::OpenMenu() {
    const bool multiplayer = g_gamemode->intValue == kMultiplayer;
    const int result = sv_levelresult->intValue;
    if (result == kLevelFinished) {
        LeaveGame();
        // In single player no form is opened here; UpdateConnectionState brings up the main menu
        // once there is no game and no current form.
        if (multiplayer) ActivateForm(FormName::MainMenu);
    } else if (result == kLevelRunning && !multiplayer) {
        ActivateForm(FormName::InGameMenu);
    } else if (result == kLevelRunning) {
        const XGameRules* rules = gm->GetGameRules();
        // One text serves as both the form's name and its script path. When it is empty, nothing
        // opens.
        if (rules) ActivateCustomForm(rules->customForm.c_str(), rules->customForm.c_str());
    }
}

void CFormManager::CloseMenu() {
    g_pFormGame->PauseSounds(false);
    // Single player drops through the whole stack to the game, while other modes step back by one
    // form.
    if (g_gamemode->intValue == kSinglePlayer) {
        CloseAllForms();
    } else {
        ActivateForm(nullptr);
    }
    m_MessageBoxes.RemoveAll();
}

void CFormManager::UpdateConnectionState() {
    const ConnectionState state = gm->GetConnectionState();
    if (IsLevelLoading(state)) {
        // The check on the current form keeps repeated calls from activating the briefing again
        // while the level loads.
        if (WantsBriefing() && !IsCurrentForm(FormName::Briefing)) ActivateForm(FormName::Briefing);
    } else if (state == ConnectionState::NoGame) {
        // Without a game, the forms that wait for one give way to the main menu. Any other open
        // form stays.
        const bool awaitsGame =
            IsCurrentForm("connecting") || IsCurrentForm("connected") || IsCurrentForm(FormName::Briefing);
        if (awaitsGame || !HasCurrentForm()) ActivateForm(FormName::MainMenu);
    }
}

CControl* CFormManager::CreateControl(const char* keyword, const char* name, CForm* form) {
    form = GivenOrCurrent(form);
    if (!form) return nullptr;

    const XString controlName = ViewOf(name).empty() ? form->MakeUniqueControlName(keyword) : XString(name);
    NewControl made = CreateControlByKeyword(*form, keyword, controlName);
    // An unknown keyword yields an empty result, and the form is left without a new control.
    if (!made.get()) {
        ReportRuntimeError(va("control '%s' type not found\n", keyword));
        return nullptr;
    }
    // A key pair has put its slot into the form and announced it already.
    if (made.listed) return made.listed;
    CControl* control = AddToForm(*form, std::move(made));
    // The desktop hears of the control only once the form owns it. The pointer that is returned
    // does not pass ownership.
    NotifyDesktop(DesktopNotice::ControlAdded, control);
    return control;
}

void CFormManager::RemoveControl(CControl* control, CForm* form) {
    form = GivenOrCurrent(form);
    if (!form) return;
    // A control of another form must not get past here, as it is dereferenced and removed below.
    if (!form->GetControls().Contains(control)) return ReportRuntimeError("control not a child of form\n");

    // The notice goes out while the control is still in its form.
    NotifyDesktop(DesktopNotice::ControlRemoved, control);
    form->RemoveControl(*control);
}
