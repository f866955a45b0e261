#include "cl/Commands.h"

#include "Quib/GUIShared/Toolkit.h"
#include "cl/Quib/GameEditor/EntDebugPanel.h"
#include "cl/Quib/GameEditor/EntityPropertysForm.h"
#include "cl/Quib/GameEditor/RoomsInspectorForm.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/core/Variables.h"
#include "cl/core/Volumes.h"
#include "cl/core/console/Console.h"
#include "cl/effects/XCLFXManager.h"
#include "cl/effects/credits/Credits.h"
#include "cl/effects/weather/Weather.h"
#include "cl/game/CClEntManager.h"
#include "cl/game/audio/TRoomsAbsticles.h"
#include "cl/game/map/CMapView.h"
#include "cl/hud/CHUD.h"
#include "cl/ui/CFormManager.h"
#include "engine/CVarsContainer.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"
#include "engine/IEngineCvars.h"
#include "engine/IObstacleList.h"

namespace {

using enum CVarFlag;
using Args = CVarsContainer*;

constexpr float kCloseCompassScale = 0.33f;
constexpr TPoint2D kDesktopToolPos{100, 100};

/// The handler of a command without arguments that calls one operation of a global object, if that exists.
template <auto& kObject, auto kOperation>
void Call(Args) {
    if (kObject) (kObject->*kOperation)();
}

template <auto kOperation>
void CallHUD(Args) {
    if (CHUD* hud = HUD()) (hud->*kOperation)();
}

void Cmd_ToggleConsole(Args) {
    if (g_pConsole) g_pConsole->SetActive(!g_pConsole->IsActive());
}

void Cmd_PlayerState(Args) {
    if (!g_pGame) return;
    const PlayerState& state = g_pGame->m_CurState;
    gm->DPrintf("%s: health %d armor %d", cl_username->text, state.health, state.armor);
}

void Cmd_ToggleMenu(Args) {
    if (!g_pGame || g_desable_toggle_menu->intValue != 0 || g_video_started->intValue != 0) return;
    if (g_pCLFX && g_pCLFX->GetCredits().AreFinalCreditsRunning()) return;

    // A game that is lost cannot be returned to, and a death is watched to its end.
    if (g_gamemode->intValue == 0 && CFormManager::IsGameLost()) {
        if (g_pFormManager->HasCurrentForm()) return g_pFormManager->ActivateForm(FormName::InGameMenu);
        if (g_pGame->IsDeathCameraRunning()) return;
    }
    g_pFormManager->ToggleMenu();
}

void Cmd_ShowTutorial(Args) {
    if (g_pGame) g_pGame->m_Tutorial.ShowTutorial();
}

void Cmd_Activate(Args args) {
    if (args->GetCount() < 2) return gm->DPrintf("%s <form_name>", (*args)[0].GetString());
    if (g_pFormManager && !g_pFormManager->HasCurrentForm()) g_pFormManager->ActivateForm((*args)[1].GetString());
}

void Cmd_ReloadObstacles(Args) {
    gm->GetObstacles()->Load("scripts/obstacles.cfg");
    TRoomsAbsticles::Refill();
    if (g_pRoomsInspector) g_pRoomsInspector->RefillObstacleKinds();
}

/// A development tool of its own on the toolkit's desktop.
CBaseControl* CreateDesktopTool(const char* className) {
    return g_toolkit.pManager ? CreateControl(className, GetDornaDeskTop()) : nullptr;
}

void PlaceDesktopTool(CBaseControl& tool) {
    tool.SetPos(kDesktopToolPos.x, kDesktopToolPos.y);
}

void Cmd_FilterEntities(Args) {
    if (!g_toolkit.pManager) return;
    // The desktop takes the mouse and the keys.
    if (cl_show_ui_editor->intValue == 0) gm->pCvars->SetInt("cl_show_ui_editor", 1);
    if (CBaseControl* panel = CreateDesktopTool(CEntDebugPanelEx::kClassName)) {
        panel->Show(true);
        PlaceDesktopTool(*panel);
    }
}

void Cmd_EntityProperties(Args) {
    // The form gives the mouse and the keys to the desktop itself, once it has an entity to show. Without one it closes
    // at once, and its closing switches the desktop off; the other tools keep their state for the next time.
    if (auto* form = static_cast<CEntityPropertysForm*>(CreateDesktopTool(CEntityPropertysForm::kClassName))) {
        PlaceDesktopTool(*form);
        form->SetEntity();
    }
}

/// Takes the line and the script file, both optional.
void Cmd_LuaDebugger(Args args) {
    const int line = args->GetCount() > 1 ? (*args)[1].GetInt() : -1;
    const char* source = args->GetCount() > 2 ? (*args)[2].GetString() : nullptr;
    if (CDornaDeskTop* desktop = GetDornaDeskTop()) desktop->ShowLuaDebugger(true, line, source);
}

void Cmd_ToggleRun(Args) {
    if (g_pGame) g_pGame->m_Input.m_bRunToggle = !g_pGame->m_Input.m_bRunToggle;
}

void Cmd_StartCredits(Args args) {
    if (!g_pCLFX) return;
    Credits& credits = g_pCLFX->GetCredits();
    if (args->GetCount() != 2) return credits.StartCredits(Credits::kOpening);
    const bool isFinal = std::string_view((*args)[1].GetString()) == "final";
    credits.StartCredits(isFinal ? Credits::kFinal : (*args)[1].GetInt());
}

void Cmd_StopCredits(Args) {
    if (g_pCLFX) g_pCLFX->GetCredits().StopCredits();
}

void Cmd_FlashWhite(Args) {
    if (g_pCLFX) g_pCLFX->SpawnEffect(EffectId::WhiteFlash, EventCode::None);
}

/// Takes on or off, and the whole seconds of the fade; rain takes a third value, which it ignores. A command with more
/// arguments than it takes switches on at once, as one without arguments does.
template <auto kSetter, int kArguments>
void Cmd_Weather(Args args) {
    const int given = args->GetCount() - 1;
    const bool readsArguments = given <= kArguments;
    const bool on = !readsArguments || given < 1 || (*args)[1].GetInt() != 0;
    const int fadeTime = readsArguments && given >= 2 ? (*args)[2].GetInt() : 0;
    if (g_pCLFX) (g_pCLFX->GetWeather().*kSetter)(on, static_cast<float>(fadeTime));
}

struct Command {
    const char* name;
    CommandHandler handler;
    CVarFlags flags;
};

/// In the order of registration, which follows the buttons.
constexpr Command kCommands[] = {
    {"compasscale_on", [](Args) { cl_compasmapscale->floatValue = kCloseCompassScale; }},
    {"compasscale_off", [](Args) { cl_compasmapscale->floatValue = 1.0f; }},
    {"console_showhide", Cmd_ToggleConsole},
    {"screenshot", Cmd_Screenshot},
    {"apply_volume", [](Args) { ApplyVolumes(); }},
    {"name", Cmd_Name},
    {"model", Cmd_Model},
    {"actionmenu", Cmd_ActionMenu},
    {"menu", Cmd_Menu},
    {"playerstate", Cmd_PlayerState},
    {"togglemenu", Cmd_ToggleMenu},
    {"activate", Cmd_Activate},
    {"test_diary", [](Args) {}, Developer},  // Has no effect, but old bindings name it.
    {"selectweapon", Cmd_SelectWeapon},
    {"selectnextweapon", CallHUD<&CHUD::SelectNextWeapon>},
    {"selectprevweapon", CallHUD<&CHUD::SelectPrevWeapon>},
    {"showconsolehistory", Call<g_pConsole, &Console::PrintHistory>},
    {"objectives", [](Args) { Cmd_Objectives(); }},
    {"toggle_mapview", Call<g_pMapView, &CMapView::Toggle>},
    {"fltent", Cmd_FilterEntities, Developer},
    {"propent", Cmd_EntityProperties, Developer},
    {"lua_debugger", Cmd_LuaDebugger, Developer},
    {"startcredits", Cmd_StartCredits, Internal},
    {"stopcredits", Cmd_StopCredits, Internal},
    {"flashwhite", Cmd_FlashWhite, Internal},
    {"fx_snow", Cmd_Weather<&Weather::SetSnow, 2>, Internal},
    {"fx_rain", Cmd_Weather<&Weather::SetRain, 3>, Internal},
    {"fx_dust", Cmd_Weather<&Weather::SetDust, 2>, Internal},
    {"reload_obstacles", Cmd_ReloadObstacles, Developer},
    {"ui_checkdevicesettings", Cmd_CheckDeviceSettings, Internal},
    {"show_tutorial", Cmd_ShowTutorial, Internal},
    {"change_grenade", [](Args) { gm->pCommands->ExecuteText("change_wpn_type 4"); }},
    {"toggle_run", Cmd_ToggleRun},
};

}  // namespace

void Cmd_RegisterClientCommands() {
    RegisterButtonCommands();
    for (const Command& command : kCommands) gm->pCommands->AddCommand(command.name, command.handler, command.flags);
}
