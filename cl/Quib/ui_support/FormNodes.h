#pragma once

#include "Quib/Controls/Button.h"
#include "Quib/Controls/TreeNode.h"

class CForm;
class CPropertyGroup;
class CFormInfoTreeNode;

/// The root of the Forms tree, whose own row is hidden: one row per form of the form manager.
class CFormsInfoTreeNode : public CTreeNode {
    OBJ_WITH_PROPS_DECL(CFormsInfoTreeNode);

    int InitInstance() override;

    /// Replaces the form rows by a row for each form of the manager.
    void AddFormNodes();
    CFormInfoTreeNode* AddFormNode(CForm* form);
    CFormInfoTreeNode* FindFormNode(const CForm* form) const;
    /// Adds an empty, nameless form to the manager, which only the panel's Script page can give a script.
    void NewForm();
    /// Takes the form out of the manager, which frees it, together with its row.
    void RemoveForm(CForm* form);
    int OnAddClick(CMouseEvent* event);

    /// Hidden: nothing offers a new form but this class's interface.
    WeakRef<CImageButton> ib_add;
};

/// The row of one form. It is coloured while the form is the shown one, and a right double click shows it.
class CFormInfoTreeNode : public CTreeNode {
    OBJ_WITH_PROPS_DECL(CFormInfoTreeNode);

    static constexpr TColor32 kCurrentColor = 0xff7f0000;
    static constexpr TColor32 kOtherColor = 0x7f404040;

    int InitInstance() override;
    int OnRowDblClick(CMouseEvent* event);
    void Update() override;

    CForm* form = nullptr;  ///< not owned
};

/// A row that opens into one property row for each property of a group.
class CProperyGroupInfoTreeNode : public CTreeNode {
    OBJ_WITH_PROPS_DECL(CProperyGroupInfoTreeNode);

    int InitInstance() override;
    void BuildChildren();
    void Expand() override;

    CPropertyGroup* group = nullptr;  ///< not owned
};
