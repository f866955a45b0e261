#pragma once

#include <vector>

#include "Quib/VisualDataEditors/InspectorRows.h"
#include "Quib/VisualDataEditors/UncknownVarEditorControl.h"

/// The property grid. Its rows are the properties of one struct, or those that a list of objects have in common; rows
/// of structs are filled when they are opened. The selected row has the value editor of its type lying over it.
///
/// It raises that editor's `EV_VDE_EDITOR_TO_VALUE` and `EV_VDE_VALUE_TO_EDITOR` as its own, and reads the values anew
/// once a second.
class CPropsTreeView : public CTreeView {
    OBJ_WITH_PROPS_DECL(CPropsTreeView);

    /// Of a row's `column_texts`.
    enum Column { kTypeText, kValueText };

    CPropsTreeView();
    int InitInstance() override;

    /// The caller keeps the value alive while it is shown; two nulls empty the grid.
    void SetStructData(void* data, const CBaseVariableType* type);
    /// Copies the list. The same list again only takes the editor away.
    void SetObjects(const ObjectList* list);
    void RemoveObject(const CObjWithProps* object);

    /// Opens and selects the rows along a dotted path; -1 when it does not get to the end.
    int SelectPath(std::string_view path);
    TSmartStr GetNodePath(const CTreeNode* row) const;
    void ReCreateVarEditorControl(CTreeNode* row);

    virtual void RelayValueToEditor() { CallExternalHandler(EV_VDE_VALUE_TO_EDITOR, this); }
    virtual void RelayEditorToValue() { CallExternalHandler(EV_VDE_EDITOR_TO_VALUE, this); }

    void OnSelectNode(CTreeNode* node) override;
    void OnExpandNode(CTreeNode* node) override;
    int OnAnyObjectDestroying(CBaseEvent* event) override;
    void Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;

    // Changed only by `SetObjects`, `RemoveObject` and `SetStructData`.
    ObjectList objects;
    const CClassInfo* class_info = nullptr;
    void* struct_data = nullptr;

    WeakRef<CUncknownVarEditorControl> current_editor;
    TSmartStr selected_path;  ///< selected again in whatever is shown next
    WeakRef<CHeaderItem> name_column;
    WeakRef<CHeaderItem> type_column;
    WeakRef<CHeaderItem> value_column;
    uint32_t object_check_flags = kCheckObjects;  ///< for the editors; 0 when plain structs are shown

protected:
    void OnDestroy() override;

private:
    /// The struct, or one of the objects.
    struct Subject {
        void* address;
        const CClassInfo* classInfo;
    };

    struct TVarEditorCacheItem {
        WeakRef<CUncknownVarEditorControl> editor;
        TSmartStr type_name;
    };

    void Rebuild();
    void ClearRows();
    void FillNode(CTreeNode& row);
    /// False when the row could not be made.
    bool AddPropertyRow(CTreeNode& row, const CPropInfo& property, const Subject& subject);
    void RefreshValues(CTreeNode& row);
    void RefreshValue(CTreeNode& row);

    CUncknownVarEditorControl* GetEditorFor(const TSmartStr& typeName, TypeKind kind);
    void AttachEditor(CUncknownVarEditorControl& valueEditor, const CBaseVariableType& type, const CClassInfo* owner);
    /// The class the editor is given to resolve its path; in objects mode that of the first object.
    const CClassInfo* OwnerClass() const;
    static const CClassInfo* ClassOfLiving(const void* object);
    uint32_t EditorCheckFlags() const { return struct_data ? object_check_flags : kCheckObjects; }
    void DetachEditor();
    bool IsFocusInEditor() const;

    uint32_t last_refresh_ms;
    bool editor_had_focus = true;
    std::vector<TVarEditorCacheItem> editor_cache;  // owns the editors, of which only the current one has a parent
};
