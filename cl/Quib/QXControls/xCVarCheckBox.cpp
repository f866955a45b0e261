/*
 * Keeps a check box and a configuration variable in step: Update reads the variable into a visible
 * box, and OnCheckChanged writes the new state back.
 */
#include "cl/Quib/QXControls/xCVarCheckBox.h"

#include "Quib/PropSystem/Registration.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCvars.h"

OBJ_WITH_PROPS_CPP_DECL(CCvarCheckBox);

void CCvarCheckBox::Register() {
    REGISTER_CLIENT_CLASS(CCvarCheckBox, CCheckBox, ECIF_GUI_TOOL).Property("cvar", &CCvarCheckBox::cvar);
}

void CCvarCheckBox::Update() {
    if (!IsVisible() || cvar.IsEmpty()) return;
    const int32_t value = gm->pCvars->GetInt(cvar.c_str());
    check_box_state = value == 0   ? TCheckBoxState::unchecked
                      : value == 1 ? TCheckBoxState::checked
                                   : TCheckBoxState::grayed;
}

void CCvarCheckBox::OnCheckChanged() {
    const DispatchScope scope;
    CCheckBox::OnCheckChanged();
    // A grayed box stands for a value other than 0 and 1, say 5, which must not be overwritten.
    if (!cvar.IsEmpty() && GetCheckState() != TCheckBoxState::grayed) gm->pCvars->SetInt(cvar.c_str(), IsChecked());
}
