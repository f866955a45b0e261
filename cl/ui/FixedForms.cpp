#include "cl/ui/FixedForms.h"

#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"

namespace {

std::unique_ptr<CForm> CreatePlainForm(const char* name) {
    auto form = std::make_unique<CForm>(name);
    form->ReadOwnScript();
    return form;
}

constexpr FixedForm kFixedForms[] = {
    {FormName::MainMenu, CreatePlainForm},        {FormName::InGameMenu, CreatePlainForm},
    {FormName::LoadGame, CreatePlainForm},        {"savegame", CreatePlainForm},
    {"mp_create", CreatePlainForm, "mapbrowser"}, {"mp_main", CreatePlainForm, "networkbrowser"},
    {"options_controls", CreatePlainForm},        {"options_video", CreatePlainForm},
    {"options_audio", CreatePlainForm},           {FormName::Briefing, CreatePlainForm},
    {FormName::Tutorial, CreatePlainForm},        {FormName::Skills, CreatePlainForm},
};

}  // namespace

std::span<const FixedForm> GetFixedForms() {
    return kFixedForms;
}
