#pragma once

#include "Quib/Controls/Button.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "cl/ui/base/FormItems.h"

class CForm;

// The rows of a form's transitions and of their actions. Each row shows a live item of the form and changes it in
// place; items are added, copied and removed through these rows alone, and whatever goes is let go of by the panel
// first (CUIEditorControl::ItemGoing).

/// The "Transitions" row of a form: one row per transition, made at the first opening. Its "+" adds a transition; a
/// right click with Ctrl on it removes them all.
class CTransitionsInfoTreeNode : public CTreeNode {
    OBJ_WITH_PROPS_DECL(CTransitionsInfoTreeNode);

    static constexpr TColor32 kRowColor = 0xff007f00;

    int InitInstance() override;
    void Expand() override;

    void BuildChildren();
    void AddTransition();
    class CTransitionInfoTreeNode* AddTransitionNode(FormTransition* transition);
    /// A removed transition that is running ends at its end values first.
    void RemoveTransition(FormTransition* transition);
    void RemoveAllTransitions();
    int OnAddClick(CMouseEvent* event);

    CForm* form = nullptr;                            ///< not owned
    const FormTransitionList* transitions = nullptr;  ///< the form's, not owned
    WeakRef<CImageButton> ib_add;
};

/// The row of one transition: its name, with a check box that previews it. It opens into its duration, its arguments
/// and its actions; "-" removes it and "C" puts a copy above it.
class CTransitionInfoTreeNode : public CTreeNode {
    OBJ_WITH_PROPS_DECL(CTransitionInfoTreeNode);

    static constexpr TColor32 kRowColor = 0xff7f007f;

    CTransitionInfoTreeNode();
    int InitInstance() override;
    void Update() override;
    void Expand() override;

    void BuildChildren();
    void RemoveSelf();
    void Duplicate();
    int OnRemoveClick(CMouseEvent* event);
    int OnCopyClick(CMouseEvent* event);

    WeakRef<CImageButton> ib_remove;
    WeakRef<CImageButton> ib_copy;
    FormTransition* transition = nullptr;  ///< not owned
};

/// The "Actions" row of a transition, captioned with their number once opened.
class CActionsInfoTreeNode : public CTreeNode {
    OBJ_WITH_PROPS_DECL(CActionsInfoTreeNode);

    int InitInstance() override;
    void Expand() override;

    void BuildChildren();
    void AddAction();
    class CActionInfoTreeNode* AddActionNode(FormAction* action);
    void RemoveAction(FormAction* action);
    void UpdateCaption();
    int OnAddClick(CMouseEvent* event);

    WeakRef<CImageButton> ib_add;
    FormActionList* actions = nullptr;  ///< the transition's, not owned
};

/// The row of one action: "action" for a control's, "element" for a named element's. Its value is the name, which the
/// panel edits with a chooser of the form's control names; the check box switches the kind.
class CActionInfoTreeNode : public CDefaultVarTreeNode {
    OBJ_WITH_PROPS_DECL(CActionInfoTreeNode);

    static constexpr TColor32 kRowColor = 0xff7fc07f;

    CActionInfoTreeNode();
    int InitInstance() override;
    void Update() override;
    void Expand() override;

    void BuildChildren();
    void RemoveSelf();
    int OnButtonClick(CMouseEvent* event);

    WeakRef<CImageButton> ib_remove;
    WeakRef<CImageButton> ib_check;
    FormAction* action = nullptr;  ///< not owned

    /// A control's action runs on its target name, which the form sets only when it reads the script. Without this a
    /// control action renamed here would go on changing the control of its old name, while the saved script names the
    /// new one.
    void KeepTargetName();
};
