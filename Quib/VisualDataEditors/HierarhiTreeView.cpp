/*
 * Shows a tree of controls that is filled one level at a time. SetRootObject leaves the root
 * collapsed over a placeholder; expanding a node calls FillNode, which replaces its children by
 * the current ones and gives those with children of their own a placeholder in turn. Nodes refer
 * to controls by pointers that may have gone stale, so FillNode looks them up before use.
 */
#include "Quib/VisualDataEditors/HierarhiTreeView.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/VisualDataEditors/InspectorRows.h"

OBJ_WITH_PROPS_CPP_DECL(CHerrarhyTreeView);

namespace {

constexpr TPoint2D kDefaultSize{200, 40};

/// Null when the record is that of a control.
const char* FindFault(const TObjectEntry* record) {
    if (!record) return "error, invalid object";
    if (!record->class_info) return "error, missing class info";
    return record->class_info->IsDerivedFrom(CBaseControl::kClassName) ? nullptr : "error, not CBaseControl";
}

}  // namespace

const char* GetDisplayName(const CObjWithProps& object) {
    const TSmartStr& name = object.GetName();
    // Every object starts with the name "0".
    return name.IsEmpty() || name == "0" ? object.GetClassName() : name.c_str();
}

void CHerrarhyTreeView::Register() {
    REGISTER_CLASS_INTERNAL(CHerrarhyTreeView, CTreeView, ECIF_GUI_TOOL);
}

CHerrarhyTreeView::CHerrarhyTreeView() {
    size = kDefaultSize;
}

void CHerrarhyTreeView::SetRootObject(CObjWithProps* object) {
    if (!root) return;
    ResetRoot(*root, object != nullptr);
    root->user_data = object;
    root->caption.text = !object ? "nothing selected" : IsLiveObject(object) ? GetDisplayName(*object) : "";
}

void CHerrarhyTreeView::RemoveObject(const CObjWithProps* object) {
    if (root && root->user_data == object) SetRootObject(nullptr);
}

void CHerrarhyTreeView::OnExpandNode(CTreeNode* node) {
    CTreeView::OnExpandNode(node);
    FillNode(node);
}

void CHerrarhyTreeView::FillNode(CTreeNode* node) {
    if (!node || !node->IsAlive()) return;
    // Takes away the placeholder, or the rows of the last expansion, which would otherwise appear
    // twice.
    node->DestroyChildren(CTreeNode::kClassName);
    if (!g_toolkit.pObjectManager) return;
    const TObjectEntry* record = g_toolkit.pObjectManager->FindObject(node->user_data);
    if (const char* fault = FindFault(record)) return node->caption.text.Assign(fault);

    // FindFault has made sure that the record is a control's, which this cast relies on.
    for (CBaseControl* child : static_cast<CBaseControl*>(record->AsToolkitObject())->ChildrenOf()) {
        CTreeNode* added = node->AddNode(GetDisplayName(*child));
        if (!added) return;
        // Stored as the same base class pointer as in SetRootObject, so that FindObject is given
        // one kind of pointer.
        added->user_data = static_cast<CObjWithProps*>(child);
        if (!child->children.IsEmpty() && !added->AddNode(kPlaceholderCaption)) return;
    }
}
