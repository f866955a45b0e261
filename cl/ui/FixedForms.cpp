/*
 * Holds the constant table of the menus made at start-up, pairing each form name with the function
 * that makes its class, and hands it out as a view that owns nothing.
 */
#include "cl/ui/FixedForms.h"

#include "cl/ui/CFormManager.h"
#include "cl/ui/menus/CFormBriefing.h"
#include "cl/ui/menus/CFormMapBrowser.h"
#include "cl/ui/menus/CFormNetworkBrowser.h"
#include "cl/ui/menus/CFormSkills.h"
#include "cl/ui/menus/CLoadGame.h"
#include "cl/ui/menus/SmallMenus.h"

namespace {

// Rows may share a class, as the three options forms do; `create` takes the name, which tells them
// apart.
constexpr FixedForm kFixedForms[] = {
    {FormName::MainMenu, CreateMenu<CFormMainMenu>},
    {FormName::InGameMenu, CreateMenu<CFormInGameMenu>},
    {FormName::LoadGame, CreateMenu<CLoadGame>},
    {"savegame", CreateMenu<CLoadGame>},
    {"mp_create", CreateMenu<CFormMapBrowser>, "mapbrowser"},
    {"mp_main", CreateMenu<CFormNetworkBrowser>, "networkbrowser"},
    {"options_controls", CreateMenu<CFormOptions>},
    {"options_video", CreateMenu<CFormOptions>},
    {"options_audio", CreateMenu<CFormOptions>},
    {FormName::Briefing, CreateMenu<CFormBriefing>},
    {FormName::Tutorial, CreateMenu<CFormTutorial>},
    {FormName::Skills, CreateMenu<CFormSkills>},
};

}  // namespace

std::span<const FixedForm> GetFixedForms() {
    return kFixedForms;
}
