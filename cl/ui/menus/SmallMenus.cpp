/*
 * Gives the small menus their own part on top of the plain form: console commands, texts taken
 * from console variables, and calls to the game object. The Activate overrides run CForm::Activate
 * first and then do their own work, while commands that the plain form does not know arrive in
 * RunOwnCommand, where false hands an unhandled id back. The classes store nothing between calls,
 * so each activation reads the variables and the game object afresh.
 */
#include "cl/ui/menus/SmallMenus.h"

#include "base/Text.h"
#include "cl/core/LevelResult.h"
#include "cl/core/Variables.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/IFormGame.h"
#include "engine/CSysTimer.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"
#include "engine/IEngineCvars.h"
#include "engine/IEngineInput.h"
#include "engine/ILocBook.h"

namespace {

struct StatusKeys {
    const char* title;
    const char* help;
};

StatusKeys GetStatusKeys(int32_t levelResult) {
    switch (levelResult) {
        case kLevelCompleted:
            return {"Sys_MissionCompleted", "Sys_MissionCompleted_Help"};
        // A finished level without the completed result counts as failed, with the same texts as a
        // lost one.
        case kLevelFinished:
        case kLevelLost:
            return {"Sys_MissionFailed", "Sys_MissionFailed_Help"};
        default:
            return {"Sys_MissionStatusUnknown", "Sys_MissionStatusUnknown_Help"};
    }
}

}  // namespace

void CFormMainMenu::Activate() {
    CForm::Activate();
    gm->pCommands->ExecuteText("changemode single");
}

bool CFormMainMenu::Update() {
    constexpr const char* kVolume = "snd_music_vol";
    constexpr float kVolumePerSecond = 0.5f;

    IEngineCvars& cvars = *gm->pCvars;
    // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.02 s
    // moves the volume by 0.01, and the whole range takes two seconds.
    const float change = kVolumePerSecond * gm->pTimer->GetFrameTime();
    if (gm->pInput->IsKeyDown(Key::Up)) cvars.SetFloat(kVolume, Min(cvars.GetFloat(kVolume) + change, 1.0f));
    if (gm->pInput->IsKeyDown(Key::Down)) cvars.SetFloat(kVolume, Max(cvars.GetFloat(kVolume) - change, 0.0f));
    return CForm::Update();
}

void CFormMissionStatus::Activate() {
    CForm::Activate();
    const StatusKeys keys = GetStatusKeys(sv_levelresult->intValue);
    // These texts must follow CForm::Activate, which puts the controls back to their script
    // values.
    Named("status").SetText("text", gm->LOC_GetBook()->GetText(keys.title));
    Named("misc").SetText("text", gm->LOC_GetBook()->GetText(keys.help));
    // The variable holds a key of the book, not the text itself.
    Named("notes").SetText("text", gm->LOC_GetBook()->GetText(sv_level_comp_reason->text));
}

bool CFormMissionStatus::RunOwnCommand(EEventCommand id) {
    if (id != EEventCommand::MissionStatusOkClick) return false;

    const bool hasNextMap = g_loadmap->text[0] != '\0';
    // With a map named in g_loadmap, only the result is set; this branch neither shuts the level
    // down nor deactivates the form.
    if (hasNextMap) {
        sv_levelresult->SetInt(kLevelCompleted);
        return true;
    }
    gm->Printf("Try to execute shutdown");
    gm->pCommands->ExecuteText("shutdown");
    gm->Printf("Try to deactivate form");
    g_pFormManager->ActivateForm(nullptr);
    gm->Printf("OnClick completed");
    return true;
}

void CFormConnected::Activate() {
    CForm::Activate();
    LoadScreenshot();
}

void CFormConnected::LoadScreenshot() {
    gm->DPrintf("CFormConnected::LoadScreenshot()");
    const XString name = map_shot.GetAnsi();
    // The form's map_shot property holds the name of the control, so a script can choose another
    // one; if the search finds none, SetText does nothing.
    const MenuControl picture = FindControl(Lookup::Reported, name.c_str(), "image");
    picture.SetText("image", AnsiToWide(g_pFormGame->GetLevelScreenshotPath()));
}

bool CFormTutorial::RunOwnCommand(EEventCommand id) {
    if (id == EEventCommand::NextTutorial) {
        g_pFormGame->NextTutorial();
    } else if (id == EEventCommand::PrevTutorial) {
        g_pFormGame->PrevTutorial();
    } else {
        return false;
    }
    return true;
}
