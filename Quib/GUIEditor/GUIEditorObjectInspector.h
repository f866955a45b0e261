#pragma once

#include "Quib/Forms/BaseForm.h"
#include "Quib/VisualDataEditors/InspectorRows.h"

class CComboBox;
class CEventsTreeView;
class CHerrarhyTreeView;
class CPageControl;
class CPageControlPage;
class CPropsTreeView;

/// The form designer's "Object Inspector": the properties of the selected objects, the events of a single one with
/// their handler names, and the tree below a single selected control. Its combo box lists every designed control, and
/// picking one selects it in the designer. Closing it only hides it.
///
/// The events view holds the designer's event map.
class CGUIEditorObjectInspectorForm : public CBaseForm {
    OBJ_WITH_PROPS_DECL(CGUIEditorObjectInspectorForm);

    CGUIEditorObjectInspectorForm();
    int InitInstance() override;
    void Update() override;
    void UpdateSystemButtons() override;
    void OnSystemMenuItem(CMenuItem* item) override;

    /// Copies the list. An equal list changes nothing.
    void SetObjects(const ObjectList& list);
    /// Lets go of a dying object in every view.
    void RemoveObject(const CObjWithProps* object);

    virtual void FillObjectList();
    virtual void OnObjectListItemSelected(CBaseControl* item);

    WeakRef<CBaseControl> top_bar;
    WeakRef<CComboBox> object_combo;
    WeakRef<CPageControl> pages;
    WeakRef<CPageControlPage> properties_page;
    WeakRef<CPropsTreeView> property_grid;
    WeakRef<CPageControlPage> events_page;
    WeakRef<CPageControlPage> hierarchy_page;
    WeakRef<CHerrarhyTreeView> hierarchy_view;
    ObjectList shown_objects;
    WeakRef<CMenuItem> divider_item;
    WeakRef<CMenuItem> align_item;
    WeakRef<CEventsTreeView> events_view;
};
