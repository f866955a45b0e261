#pragma once

#include "Quib/Controls/ControlImage.h"
#include "Quib/Controls/Header.h"
#include "Quib/Controls/ScrolledControl.h"
#include "Quib/Controls/TreeNode.h"

/// The keys with which the user may change a tree.
enum class TreeViewFlag : uint32_t { edit_by_tab = 0x2, delete_by_key = 0x8, insert_by_key = 0x20 };
KAVLO_FLAGS(TreeViewFlag);

/// A column header above a scrolled tree of `CTreeNode`s. It holds what the nodes share: the pictures, the selection
/// and the editor that lies over a row while its caption is being changed. All its events carry the node.
class CTreeView : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CTreeView);

    static constexpr int32_t kNoForcedHeight = -1;

    CTreeView();
    int InitInstance() override;

    /// Leaves only the root.
    virtual void DeleteAllNodes();
    virtual void Clear() { DeleteAllNodes(); }

    /// Null selects none. Selecting the selected node does nothing.
    void SelectNode(CTreeNode* node, bool scroll);
    /// Selects the node if one of its descendants is selected.
    void SelectIfSelectionInside(CTreeNode* node);

    /// After the selection has changed, also to null; but not when the selected node dies.
    virtual void OnSelectNode(CTreeNode* node);
    /// While the node is still selected.
    virtual void OnDeSelectNode(CTreeNode* node);
    virtual void OnExpandNode(CTreeNode* node);
    virtual void OnCollapseNode(CTreeNode* node);
    virtual void ToggleNodeCheck(CTreeNode* node);

    // Editing in place

    virtual bool CanEditNode(CTreeNode* node) { return node != nullptr; }
    /// Null means the selected node.
    virtual bool BeginEditNode(CTreeNode* node);
    virtual bool EndEditNode(bool accept);
    virtual bool IsEditingNode() const { return editor && editor->parent; }
    virtual const char* GetNodeEditorClass(CTreeNode* node);
    /// Gives the editor the node's caption and the focus.
    virtual void NodeToEditor(CTreeNode* node);
    virtual bool OnEditorAccept(CBaseControl* sender);
    virtual bool OnEditorCancel(CBaseControl* sender);

    int OnKeyPress(CKeyboardEvent* event) override;
    int OnAnyKeyPress(CKeyboardEvent* event) override;
    int OnRecreateImages(CBaseEvent* event) override;
    void Update() override;
    void DrawChildren(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;

    Flags<TreeViewFlag> tree_view_flags;
    WeakRef<CTreeNode> selected_node;  ///< changed only by `SelectNode`
    WeakRef<CBaseControl> editor;      ///< owned; between two edits it has no parent
    WeakRef<CTreeNode> edited_node;    ///< of this edit or the last
    WeakRef<CTreeNode> root;
    WeakRef<CHeader> header;
    WeakRef<CScrolledControl> client_ctrl;
    ImageSlot im_plus;
    ImageSlot im_minus;
    ImageSlot im_checked;
    ImageSlot im_unchecked;
    ImageSlot im_grayed;
    int32_t forseh_item_height = kNoForcedHeight;

protected:
    void OnDestroy() override;

private:
    bool CreateEditor(const char* className);
    void DestroyEditor();
    void DrawColumnSeparators(const TRect2D& clip, CRendererWrapper& renderer) const;

    void ProcessKey(uint32_t key);
    void MoveSelection(uint32_t key);
    void DeleteSelectedNode();
    void InsertNode();
};
