/*
 * Builds a tool window with pages for properties, hierarchy and events, and passes them the
 * objects to show. InitInstance must have made the views before SetObjects can fill them from one
 * list; AddObject fills the combo box on its own. The views are held weakly, so each method tests
 * those that it uses.
 */
#include "Quib/Forms/ObjectInspectorForm.h"

#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/IDeskTop.h"
#include "Quib/Controls/PageControl.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/VisualDataEditors/EventsListBox.h"
#include "Quib/VisualDataEditors/HierarhiTreeView.h"
#include "Quib/VisualDataEditors/PropsTreeView.h"
#include "base/Color.h"

OBJ_WITH_PROPS_CPP_DECL(CObjectInspectorForm);

namespace {

constexpr TPoint2D kDefaultSize{200, 420};
constexpr int kDefaultTop = 140;

// Null when there is no page or the child cannot be made, so a caller can pass the result of
// AddPage straight in and test once.
template <class T>
T* DockChild(CBaseControl* page, TAlign side) {
    T* child = page ? page->CreateChild<T>() : nullptr;
    if (child) child->align = side;
    return child;
}

// An object that is no control passes at once. Among controls, the desktop control itself is one
// of those turned away.
bool IsInspectable(const CObjWithProps& object) {
    const auto* control = dynamic_cast<const CBaseControl*>(&object);
    return !control || !(control->CheckAncestorFlag(nullptr) || control == GetDeskTopControl() ||
                         control->IsClass(CPopUpWindow::kClassName));
}

}  // namespace

void CObjectInspectorForm::Register() {
    REGISTER_CLASS_INTERNAL(CObjectInspectorForm, CBaseForm, ECIF_GUI_TOOL_PART);
}

CObjectInspectorForm::CObjectInspectorForm() {
    abilities.Set(Ability::stay_on_top | kUnscrolled | Ability::system_control);
    size = kDefaultSize;
    pos.y = kDefaultTop;
    caption.text = "Object Inspector";
    for (TColor32* color : {&window_color, &active_caption_color, &inactive_caption_color}) {
        *color = WithAlphaByte(*color, 0xff);
    }
    // Taken after the loop, so the border gets the window colour with its alpha already at full.
    border_color = window_color;
    // Closing keeps the form and its views, so it can be shown again without rebuilding the pages.
    close_action = TBaseFormCloseAction::hide;
}

int CObjectInspectorForm::InitInstance() {
    if (const int error = CBaseForm::InitInstance()) return error;
    if (!(page_control = DockChild<CPageControl>(this, TAlign::client))) return -1;
    page_control->draw_flags.Clear(ControlDraw::border);

    // Stops at the first control that cannot be made; those made so far stay.
    CPageControlPage* propertiesPage = page_control->AddPage("Propertys", true);
    if (!(object_combo = DockChild<CComboBox>(propertiesPage, TAlign::top)) ||
        !(properties_view = DockChild<CPropsTreeView>(propertiesPage, TAlign::client))) {
        return -1;
    }
    if (!(hierarchy_view = DockChild<CHerrarhyTreeView>(page_control->AddPage("Hierarhi", true), TAlign::client))) {
        return -1;
    }
    if (!(events_list = DockChild<CEventsListBox>(page_control->AddPage("Events", true), TAlign::client))) return -1;
    // Chosen last, so the properties page is in front whatever adding the other pages did.
    page_control->SetActivePage(propertiesPage);
    return 0;
}

void CObjectInspectorForm::OnDestroy() {
    // Empties the properties view before the base class does its part of the destruction.
    ClearProperties(nullptr, nullptr);
    CBaseForm::OnDestroy();
}

void CObjectInspectorForm::SetObjects(const ObjectList* list) {
    // The properties view is required: without it the other pages are not updated either.
    if (!properties_view || !list) return;
    properties_view->SetObjects(list);
    if (object_combo) {
        // The null test must come first, as the last branch dereferences the object. An empty list
        // reads "nothing", three objects read "mulyselect", and a single one shows its own name.
        object_combo->text.text = !list->First()      ? "nothing"
                                  : list->Count() > 1 ? "mulyselect"
                                                      : GetDisplayName(*list->First());
    }
    // With several objects selected, the tree is rooted at the last one.
    if (hierarchy_view) hierarchy_view->SetRootObject(list->Last());
    if (events_list) events_list->SetObjects(list);
}

void CObjectInspectorForm::AddObject(CObjWithProps* object) {
    if (!object || !object_combo || !IsInspectable(*object)) return;
    if (CBaseControl* entry = object_combo->AddItem(GetDisplayName(*object))) entry->user_data = object;
}

void CObjectInspectorForm::RemoveObject(const CObjWithProps* object) {
    if (properties_view) properties_view->RemoveObject(object);
    if (hierarchy_view) hierarchy_view->RemoveObject(object);
}

void CObjectInspectorForm::ClearProperties(void* data, const CBaseVariableType* type) {
    if (properties_view) properties_view->SetStructData(data, type);
}
