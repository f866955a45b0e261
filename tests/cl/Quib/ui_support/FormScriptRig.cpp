/*
 * Implements the helpers that click row buttons, build a sample transition and read or close
 * message boxes. Clicks go straight to the button's handler, so no pointer position is involved.
 */
#include "tests/cl/Quib/ui_support/FormScriptRig.h"

#include "Quib/Dialogs/MessageBox.h"

int FormScriptTest::Click(CImageButton* button, TButtonMask buttons, CBaseControl* releasedOn) {
    CMouseEvent event;
    event.sender = button;
    event.butons = buttons;
    event.cn_mouse_clicked_at = releasedOn ? releasedOn : button;
    return button->CallExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &event);
}

FormTransition& FormScriptTest::MakeTransition(const char* name, float duration, const char* target) {
    FormTransition& transition = form->AddTransition();
    transition.name = name;
    transition.duration = duration;
    FormAction& action = transition.actions.Emplace();
    action.isControl = true;
    action.scriptName = target;
    action.targetName = target;
    action.fromValues.Add<CPropertyInt>("x", 0);
    action.toValues.Add<CPropertyInt>("x", 100);
    return transition;
}

std::string FormScriptTest::MessageText() {
    std::string text;
    // The loop runs to the end, so the last box among the desktop's children wins.
    for (const CBaseControl* child : desktop.children) {
        if (child->IsClass(CMessageBox::kClassName)) text = child->text.text.c_str();
    }
    return text;
}

void FormScriptTest::CloseMessages() {
    // Collected first, because closing a box may change the list being walked. The weak references
    // turn null for a box that dies before its turn.
    std::vector<WeakRef<CMessageBox>> boxes;
    for (CBaseControl* child : desktop.children) {
        if (child->IsClass(CMessageBox::kClassName)) boxes.emplace_back(static_cast<CMessageBox*>(child));
    }
    for (CMessageBox* box : boxes) {
        if (box) box->Close();
    }
}
