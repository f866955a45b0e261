/*
 * Shows the designer's selection on three pages, with its properties, its events and, for a single
 * control, the tree below it. The selection comes in through SetObjects(), which keeps it in
 * shown_objects and passes it on to the three views. A choice in the combo box goes the other way:
 * it asks the designer to select the control and leaves the views untouched here. InitInstance()
 * builds the child controls, and later code tests each of them for null because any may fail to be
 * created.
 */
#include "Quib/GUIEditor/GUIEditorObjectInspector.h"

#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/PageControl.h"
#include "Quib/Controls/TreeNode.h"
#include "Quib/DeskTop/DeskTop.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/Forms/SystemMenu.h"
#include "Quib/GUIEditor/DesignNames.h"
#include "Quib/GUIEditor/GUIEditor.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/VisualDataEditors/EventsTreeView.h"
#include "Quib/VisualDataEditors/HierarhiTreeView.h"
#include "Quib/VisualDataEditors/PropsTreeView.h"

namespace {

constexpr TPoint2D kInspectorSize{300, 400};
constexpr int kTopBarHeight = 26;
constexpr TPoint2D kComboPos{2, 2};
constexpr int kComboMargin = 10;
constexpr int kRowHeight = 18;

// Null when there is no desktop, no designer yet, or an editor of another type. It is looked up at
// each use, so no pointer to the designer is kept.
CGUIEditorMainForm* GetDesigner() {
    return g_toolkit.pDeskTop ? dynamic_cast<CGUIEditorMainForm*>(g_toolkit.pDeskTop->gui_editor.Get()) : nullptr;
}

// Compares by position, so the same objects in another order count as a different list. The equal
// counts checked first keep the index valid in both.
bool IsSameList(const ObjectList& a, const ObjectList& b) {
    if (a.Count() != b.Count()) return false;
    for (int index = a.Count() - 1; index >= 0; --index) {
        if (a[index] != b[index]) return false;
    }
    return true;
}

TSmartStr RootCaption(const ObjectList& objects) {
    if (objects.IsEmpty()) return "No Selection";
    if (objects.Count() == 1) {
        const CObjWithProps& object = *objects.First();
        return TSmartStr(Format("Object '%s' of class '%s'", object.GetName(), object.GetClassName()));
    }
    return TSmartStr(Format("Selected %d Objects", objects.Count()));
}

// Accepts a null page and then returns null, so InitInstance() can pass on a page that was not
// created.
template <class T>
T* AddFilling(CBaseControl* page) {
    T* view = page ? page->CreateChild<T>() : nullptr;
    if (view) view->SetAlign(TAlign::client);
    return view;
}

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CGUIEditorObjectInspectorForm);

void CGUIEditorObjectInspectorForm::Register() {
    REGISTER_CLASS_INTERNAL(CGUIEditorObjectInspectorForm, CBaseForm, ECIF_GUI_PART);
}

CGUIEditorObjectInspectorForm::CGUIEditorObjectInspectorForm() {
    size = kInspectorSize;
    draw_flags.Clear(ControlDraw::do_fill_alpha);
    caption.text = "Object Inspector";
    // Closing only hides the window, so the views and the list they show remain for the next time.
    close_action = TBaseFormCloseAction::hide;
}

int CGUIEditorObjectInspectorForm::InitInstance() {
    if (const int error = CBaseForm::InitInstance()) return error;
    if ((top_bar = CreateChild<CBaseControl>())) {
        top_bar->SetAlign(TAlign::top);
        top_bar->draw_flags.Clear(ControlDraw::header);
        top_bar->SetSize(top_bar->size.x, kTopBarHeight);
        if ((object_combo = top_bar->CreateChild<CComboBox>())) {
            object_combo->SetPos(kComboPos.x, kComboPos.y);
            if (object_combo->popup) {
                // The list is rebuilt each time it opens, which is how it keeps up with controls
                // created, renamed or deleted in the meantime.
                object_combo->popup->RegisterExternalHandler(EV_OPEN_POP_UP,
                                                             &CGUIEditorObjectInspectorForm::FillObjectList, this);
            }
            object_combo->AddItem(kPlaceholderCaption);
            object_combo->RegisterExternalHandler(EV_THIS_CONTROL_ITEM_SELECTED,
                                                  &CGUIEditorObjectInspectorForm::OnObjectListItemSelected, this);
        }
    }
    if ((pages = CreateChild<CPageControl>())) {
        pages->SetAlign(TAlign::client);
        properties_page = pages->AddPage("Propertys", true);
        events_page = pages->AddPage("Events", true);
        hierarchy_page = pages->AddPage("Hierarhy", true);
        pages->SetActivePage(properties_page);
    }
    if ((property_grid = AddFilling<CPropsTreeView>(properties_page))) {
        if (property_grid->root) property_grid->root->tree_node_flags.Set(TreeNodeFlag::dont_clip_if_no_items);
        property_grid->forseh_item_height = kRowHeight;
    }
    if (sys_menu) {
        divider_item = sys_menu->AddItem("-", kNoEventCode);
        if ((align_item = sys_menu->AddItem("Align", kNoEventCode))) {
            align_item->menu_item_flags.Set(MenuItemFlag::show_check | MenuItemFlag::auto_modify);
        }
    }
    events_view = AddFilling<CEventsTreeView>(events_page);
    hierarchy_view = AddFilling<CHerrarhyTreeView>(hierarchy_page);
    return 0;
}

void CGUIEditorObjectInspectorForm::SetObjects(const ObjectList& list) {
    // Also ends the re-entry described below: a nested call with the list just stored finds it
    // equal and returns before touching the half-cleared views.
    if (IsSameList(list, shown_objects)) return;
    // The list is stored before anything is torn down: a dying node reaches the designer, which calls this again.
    shown_objects = list;
    if (hierarchy_view) hierarchy_view->SetRootObject(nullptr);
    if (property_grid) {
        property_grid->DeleteAllNodes();
        if (property_grid->root) property_grid->root->caption.text = RootCaption(shown_objects);
    }
    CObjWithProps* single = shown_objects.Count() == 1 ? shown_objects.First() : nullptr;
    // The hierarchy has one root, so it stays empty for several objects, for none, and for a
    // single object that is not a control.
    if (hierarchy_view && single && single->IsClass(CBaseControl::kClassName)) hierarchy_view->SetRootObject(single);
    if (property_grid) property_grid->SetObjects(&shown_objects);
    if (events_view) events_view->SetObjects(&shown_objects);
}

void CGUIEditorObjectInspectorForm::RemoveObject(const CObjWithProps* object) {
    if (property_grid) property_grid->RemoveObject(object);
    if (events_view) events_view->RemoveObject(object);
    if (hierarchy_view) hierarchy_view->RemoveObject(object);
}

void CGUIEditorObjectInspectorForm::FillObjectList() {
    CGUIEditorMainForm* designer = GetDesigner();
    if (!object_combo || !designer) return;
    ControlList designed;
    ForEachInTree(&designed, designer, nullptr);
    // With nothing designed the popup closes again and the old entries stay, as clearing comes
    // only after this test.
    if (designed.IsEmpty()) return object_combo->ClosePopUp();
    object_combo->ClearItems();
    for (CBaseControl* control : designed) {
        // The item carries a plain pointer that does not keep the control alive, so it has to be
        // checked before use.
        if (CBaseControl* item = object_combo->AddItem(ObjectLabel(*control).c_str())) item->user_data = control;
    }
}

void CGUIEditorObjectInspectorForm::OnObjectListItemSelected(CBaseControl* item) {
    auto* control = item ? static_cast<CBaseControl*>(item->user_data) : nullptr;
    // The control may have been destroyed after the list was filled. The pointer is therefore
    // looked up among the live objects before anything is read through it.
    if (!IsLiveObject(control)) {
        CMessageBox::ShowMessage(nullptr, "Invalid Object", "Error");
        return;
    }
    if (CGUIEditorMainForm* designer = GetDesigner()) designer->SelectControl(control);
}

void CGUIEditorObjectInspectorForm::OnSystemMenuItem(CMenuItem* item) {
    CBaseForm::OnSystemMenuItem(item);
    // Checked docks the inspector to the left edge, unchecked lets it float.
    if (item && item == align_item) SetAlign(item->IsChecked() ? TAlign::left : TAlign::none);
}

void CGUIEditorObjectInspectorForm::UpdateSystemButtons() {
    CBaseForm::UpdateSystemButtons();
    // The reverse direction: the check mark follows the actual alignment, and any docking counts,
    // not only the left one.
    if (align_item) align_item->SetChecked(align != TAlign::none);
}

void CGUIEditorObjectInspectorForm::Update() {
    CBaseForm::Update();
    // The combo box has no alignment of its own, so its width is fitted here: a form 300 wide
    // gives it 290.
    if (IsVisible() && object_combo) object_combo->SetSize(size.x - kComboMargin, object_combo->size.y);
}
