/*
 * Registers the main form that hosts the game editor and gives it a tool bar along the top, whose
 * click handler passes the mouse event on to the desktop's OpenGameEditor.
 */
#include "Quib/GUIEditor/GameEditor.h"

#include "Quib/Controls/ToolBar.h"
#include "Quib/DeskTop/DeskTop.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CGameEditorMainForm);

void CGameEditorMainForm::Register() {
    REGISTER_CLASS_INTERNAL(CGameEditorMainForm, CMainForm, ECIF_GUI_PART);
}

CGameEditorMainForm::CGameEditorMainForm() {
    draw_flags.Clear(ControlDraw::border | ControlDraw::header | ControlDraw::window_content);
    align = TAlign::client;
}

int CGameEditorMainForm::InitInstance() {
    const int result = CMainForm::InitInstance();
    if ((tool_bar = CreateChild<CToolBar>())) {
        tool_bar->SetAlign(TAlign::top);
        // The ids run from 0 to 2, so three buttons are made and the last one carries the id that
        // OnToolButtonClick tests.
        for (TEventCode id = 0; id <= kGameEditorButton; ++id) tool_bar->AddToolButton(id, "", nullptr);
        tool_bar->RegisterExternalHandler(EV_TOOL_BAR_TOOL_BUTTON_CLICK, &CGameEditorMainForm::OnToolButtonClick, this);
    }
    // This has to follow the creation of the tool bar, or the bar would not be among the children
    // that get the flag here.
    ForEachChild([](CBaseControl* child) { child->abilities.Set(Ability::system_control); });
    return result;
}

int CGameEditorMainForm::OnToolButtonClick(CToolBarToolButton* button, CMouseEvent* event) {
    if (button && button->event_code == kGameEditorButton && g_toolkit.pDeskTop)
        g_toolkit.pDeskTop->OpenGameEditor(event);
    return 0;
}
