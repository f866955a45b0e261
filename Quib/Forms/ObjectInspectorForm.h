#pragma once

#include "Quib/Forms/BaseForm.h"
#include "Quib/VisualDataEditors/InspectorRows.h"

class CBaseVariableType;
class CComboBox;
class CEventsListBox;
class CHerrarhyTreeView;
class CPageControl;
class CPropsTreeView;

/// A tool window with three pages about the objects that it is given: their properties, the controls below them, and
/// their events.
class CObjectInspectorForm : public CBaseForm {
    OBJ_WITH_PROPS_DECL(CObjectInspectorForm);

    CObjectInspectorForm();
    int InitInstance() override;

    void SetObjects(const ObjectList* list);
    /// Offers it in the combo box, unless it belongs to the tools themselves.
    void AddObject(CObjWithProps* object);
    void RemoveObject(const CObjWithProps* object);
    /// Shows a struct instead; two nulls show nothing.
    void ClearProperties(void* data, const CBaseVariableType* type);

    WeakRef<CPageControl> page_control;
    WeakRef<CComboBox> object_combo;
    WeakRef<CPropsTreeView> properties_view;
    WeakRef<CHerrarhyTreeView> hierarchy_view;
    WeakRef<CEventsListBox> events_list;

protected:
    void OnDestroy() override;
};
