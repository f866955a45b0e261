#pragma once

#include <string>
#include <vector>

#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"
#include "tests/cl/ClientRig.h"

/// A started client whose main menu is shown without a script, on a screen of 640 by 480, so that pixels are form
/// units.
class DesignModeTest : public ClientTest {
protected:
    DesignModeTest();

    /// A control of the shown form, in form units.
    CControl& Make(const char* keyword, const char* name, ControlRect rect);
    CControl& Control(const char* name) const;
    /// The names of the selected controls, in order.
    std::vector<std::string> Selected() const;
    std::vector<std::string> ControlNames() const;

    CDornaDeskTop& desktop = *GetDornaDeskTop();
    CForm* form = nullptr;
};
