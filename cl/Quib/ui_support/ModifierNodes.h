#pragma once

#include "Quib/Controls/Button.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/TreeNode.h"
#include "base/FixedString.h"

class CControl;
class CProperty;
class CPropertyInfoTreeNode;
struct FormAction;

// The modifiers of a transition's action: pairs of a from value and a to value of one property, the i-th of the
// action's from group with the i-th of its to group. The rows edit the live properties in place.

/// The "Modifiers" row of an action. Its name box and, for an element, its type box describe a new modifier, which
/// "+" adds to the action.
class CActionModifiersTreeNode : public CTreeNode {
    OBJ_WITH_PROPS_DECL(CActionModifiersTreeNode);

    static constexpr TColor32 kButtonColor = 0xffc0c07f;

    int InitInstance() override;
    void Update() override;
    void Expand() override;

    void BuildChildren();
    /// From the name and type boxes; a message box says why nothing was added.
    void AddModifier();
    void AddModifierNode(CProperty* from, CProperty* to);
    void RemoveModifier(CProperty* from, CProperty* to);
    /// The control that a control's action names, in the form of the row; `name` gets the action's name.
    CControl* FindTargetControl(XString* name = nullptr) const;
    int OnAddClick(CMouseEvent* event);
    /// Offers the target control's property names.
    int OnNamePopUp();

    WeakRef<CImageButton> ib_add;
    WeakRef<CComboBox> cb_type;
    WeakRef<CComboBox> cb_name;
    FormAction* action = nullptr;  ///< not owned
};

/// One modifier: it shows the property's name, and opens into its "From" and "To" rows.
class CActionModifierTreeNode : public CTreeNode {
    OBJ_WITH_PROPS_DECL(CActionModifierTreeNode);

    int InitInstance() override;
    void Update() override;
    void Expand() override;

    void RemoveSelf();
    int OnRemoveClick(CMouseEvent* event);

    WeakRef<CImageButton> ib_remove;
    CProperty* from_prop = nullptr;  ///< not owned
    CProperty* to_prop = nullptr;    ///< not owned
    WeakRef<CPropertyInfoTreeNode> row_from;
    WeakRef<CPropertyInfoTreeNode> row_to;

    /// The From and To rows show the pair.
    void BindRows();
};
