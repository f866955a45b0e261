#pragma once

#include "Quib/Controls/Button.h"
#include "Quib/Controls/ComboBox.h"
#include "cl/Quib/ui_support/FormNodes.h"

class CControl;

/// The "Controls" row of a form: a chooser of the control kinds and a button that adds a control of the chosen kind to
/// the form. A right click with Ctrl on the button removes all the form's controls.
class CControlsInfoTreeNode : public CTreeNode {
    OBJ_WITH_PROPS_DECL(CControlsInfoTreeNode);

    static constexpr TColor32 kRowColor = 0xffc0c07f;

    int InitInstance() override;
    /// The rows come from the panel; opening only drops a placeholder.
    void Expand() override;
    void Update() override;

    class CControlInfoTreeNode* FindControlNode(const CControl* control) const;
    int OnAddClick(CMouseEvent* event);

    WeakRef<CImageButton> ib_add;
    WeakRef<CComboBox> cb_kind;
    CForm* form = nullptr;  ///< not owned

private:
    void RemoveAllControls();
};

/// The row of one control, which opens into the control's live properties. Its buttons remove the control ("-"),
/// select it in the design mode ("S") and move it in the form's drawing order ("O").
class CControlInfoTreeNode : public CProperyGroupInfoTreeNode {
    OBJ_WITH_PROPS_DECL(CControlInfoTreeNode);

    static constexpr TColor32 kRowColor = 0xff7fc07f;
    static constexpr TColor32 kSelectedColor = 0xff1cc01c;

    int InitInstance() override;
    void Update() override;
    virtual int OnButtonClick(CMouseEvent* event);

    WeakRef<CImageButton> ib_remove;
    WeakRef<CImageButton> ib_select;
    WeakRef<CImageButton> ib_order;
    CControl* control = nullptr;  ///< not owned
    CForm* form = nullptr;        ///< the control's form

private:
    void MoveControl(bool towardFront);
    void MoveRow(bool towardFront);
    void RemoveControl();
};
