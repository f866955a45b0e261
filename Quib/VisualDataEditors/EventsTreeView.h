#pragma once

#include "Quib/VisualDataEditors/EventHandlerDescList.h"
#include "Quib/VisualDataEditors/InspectorRows.h"

class CComboBoxVarEditorControl;

/// Lists the events of one object. The user ticks an event and names its handler, and the name is stored when the row
/// is left. The view keeps these choices for all the objects that it has shown.
class CEventsTreeView : public CTreeView {
    OBJ_WITH_PROPS_DECL(CEventsTreeView);

    int InitInstance() override;

    /// Shows events only for a list of exactly one object.
    void SetObjects(const ObjectList* list);
    /// Also forgets its handlers.
    void RemoveObject(const CObjWithProps* gone);

    void OnSelectNode(CTreeNode* node) override;
    void OnDeSelectNode(CTreeNode* node) override;
    void ToggleNodeCheck(CTreeNode* node) override;
    int OnAnyObjectDestroying(CBaseEvent* event) override;
    void Update() override;

    WeakRef<CHeaderItem> event_column;
    WeakRef<CHeaderItem> handler_column;
    CEventHandlerDescList descriptors;
    WeakRef<CComboBoxVarEditorControl> handler_combo;  ///< bound to no value: only its text is used
    WeakRef<CObjWithProps> object;

private:
    void FillEventNodes();
    void StoreHandlerName();
};
