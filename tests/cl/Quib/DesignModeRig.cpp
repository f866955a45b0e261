/*
 * Puts the shown main menu into a known, empty state and gives the design tests short ways to
 * create, find and list its controls.
 */
#include "tests/cl/Quib/DesignModeRig.h"

DesignModeTest::DesignModeTest() {
    g_pFormManager->ActivateForm(FormName::MainMenu);
    form = g_pFormManager->GetCurrentForm();
    // The form's own controls would otherwise turn up in clicks, bands and name lists.
    form->RemoveAllControls();
}

CControl& DesignModeTest::Make(const char* keyword, const char* name, ControlRect rect) {
    CControl* control = CFormManager::CreateControl(keyword, name, form);
    rect.WriteTo(*control);
    return *control;
}

CControl& DesignModeTest::Control(const char* name) const {
    // The result is dereferenced unchecked, so the name must exist.
    return *form->FindControl(Lookup::Reported, name);
}

std::vector<std::string> DesignModeTest::Selected() const {
    std::vector<std::string> names;
    for (const CControl* control : desktop.selection) names.emplace_back(control->name.c_str());
    return names;
}

std::vector<std::string> DesignModeTest::ControlNames() const {
    std::vector<std::string> names;
    for (const CControl* control : form->GetControls()) names.emplace_back(control->name.c_str());
    return names;
}
