#pragma once

#include "Quib/Forms/MainForm.h"

class CToolBar;
class CToolBarToolButton;

/// A frameless main form with a tool bar, the toolkit's frame for the game editor: its third button opens and closes
/// the game editor through the desktop. It fills its parent without frame, caption or background.
class CGameEditorMainForm : public CMainForm {
    OBJ_WITH_PROPS_DECL(CGameEditorMainForm);

    /// The id of the button that toggles the game editor.
    static constexpr TEventCode kGameEditorButton = 2;

    CGameEditorMainForm();
    int InitInstance() override;

    int OnToolButtonClick(CToolBarToolButton* button, CMouseEvent* event);

    WeakRef<CToolBar> tool_bar;
};
