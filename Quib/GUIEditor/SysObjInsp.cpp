/*
 * Builds a developer's window with two roll-ups, one for the object count and one for browsing the
 * registered types, and turns a type list entry into readable text. InitInstance makes the
 * controls once; Update then polls the toolkit's object manager and type list, refreshing the
 * counts and the upper limits of the spin edits. A type is chosen either by its index in the spin
 * edit or by a name typed into the search box. Both ways end in ShowTypeInfo, which reads the
 * index back from the spin edit and fills the text box from DescribeRegisteredType.
 */
#include "Quib/GUIEditor/SysObjInsp.h"

#include "Quib/Controls/AdvEdit.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/Label.h"
#include "Quib/Controls/RollUpControl.h"
#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/GUIEditor/PlacedChildren.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "Quib/PropSystem/VarEditorControlsDB.h"
#include "Quib/VisualDataEditors/NumericSpin.h"

namespace {

constexpr TPoint2D kFormSize{260, 300};
constexpr int kRollUpShrink = 20;
constexpr float kRefreshPeriodMs = 2.0f;  // so the counts follow nearly every frame
constexpr int kFieldWidth = 90;

// Returns null when the child cannot be made, which InitInstance treats as a failure of the whole
// form.
CRollUpControl* MakeRollUp(CBaseControl& form, TAlign side, const char* title) {
    auto* rollUp = form.CreateChild<CRollUpControl>();
    if (!rollUp) return nullptr;
    rollUp->SetAlign(side);
    rollUp->SetSize(rollUp->size.x, rollUp->size.y - kRollUpShrink);
    rollUp->caption.text = title;
    return rollUp;
}

/// The class's own properties, in their order; those of its ancestors belong to their own entries.
void AppendClassLines(TSmartStr& text, const CClassInfo& info) {
    text.Append(Format("\nHierarhy \"%s\"\n", info.GetPath()));
    text.Append(Format("Registred %d Propertyes\n", static_cast<int>(info.GetProperties().size())));
    for (const CPropInfo& property : info.GetProperties()) {
        // A property may have a null name, which must not reach a %s conversion, so an empty
        // string takes its place.
        text.Append(Format("Property \"%s\" of type \"%s\", flags %d\n", property.name ? property.name : "",
                           property.type_text, static_cast<int>(property.flags)));
    }
}

}  // namespace

// Works without a form: it reads the type list and the value editor table from g_toolkit and copes
// with either being absent.
TSmartStr DescribeRegisteredType(int index) {
    const CTypesList* types = g_toolkit.pTypesList;
    const int count = types ? types->GetCount() : 0;
    const CBaseVariableType* type = types ? types->GetType(index) : nullptr;
    // A missing list and an index without a type end in the same message. With no list, index 5
    // gives "Invalid Index 5, Count 0".
    if (!type) return TSmartStr(Format("Invalid Index %d, Count %d", index, count));

    TSmartStr text(Format("Sys Types DB Entry %d\n", index));
    text.Append(
        Format("Type %s (%d), name \"%s\"\n", type->GetKindName(), static_cast<int>(type->GetKind()), type->GetName()));
    text.Append(Format("Instance Size %d\n", type->GetValueSize()));
    // The editor is looked up by kind and name together. Without an editor table the type is
    // described as having no editor.
    const TVarEditorControlInfo* editor =
        g_toolkit.pVarEditors ? g_toolkit.pVarEditors->Find(type->GetKind(), type->GetName()) : nullptr;
    if (editor) {
        text.Append(Format("\nThis Data Type Has VarEditorControl\nVEC ClassName \"%s\"\n\n", editor->editor_class));
    } else {
        text.Append("\nThis Data Type Has NOT VarEditorControl\n\n");
    }
    // Class information is asked for only on the two kinds that have members, and a type of those
    // kinds without it simply ends its description here.
    const bool hasMembers = type->GetKind() == TypeKind::Struct || type->GetKind() == TypeKind::Class;
    if (hasMembers && type->GetClassInfo()) AppendClassLines(text, *type->GetClassInfo());
    return text;
}

OBJ_WITH_PROPS_CPP_DECL(CCSysObjInspForm);

void CCSysObjInspForm::Register() {
    REGISTER_CLASS_INTERNAL(CCSysObjInspForm, CBaseForm, ECIF_GUI_DEFAULT);
}

// A non-zero result makes CQuib_Manager::CreateControl discard the form. The containers, the two
// count labels and the description box are required and return -1 when missing; the edits, spin
// edits and search box are optional, so the methods below test them before use.
int CCSysObjInspForm::InitInstance() {
    if (const int error = CBaseForm::InitInstance()) return error;
    // A window of the developer's tools, which keeps its clicks in design mode.
    abilities.Set(Ability::system_control);
    SetSize(kFormSize.x, kFormSize.y);
    if (!(ru_objects = MakeRollUp(*this, TAlign::top, "Sys Objects"))) return -1;
    if (!(lb_objects_count = MakeLabel(ru_objects, {4, 4}, "Objects Count"))) return -1;
    if ((ed_objects_count = MakeAt<CEdit>(ru_objects, {100, 4}, kFieldWidth))) {
        ed_objects_count->state_flags.Set(ControlState::read_only);
    }
    lb_curr_object = MakeLabel(ru_objects, {4, 30}, "Curr Object");
    if ((se_curr_object = MakeAt<CSpinEdit64>(ru_objects, {100, 30}, kFieldWidth))) {
        // The upper limit takes its value from RefreshCounts, which moves it as the number of
        // objects changes.
        se_curr_object->spin_data.flags = SpinFlag::min_limit | SpinFlag::max_limit;
        se_curr_object->RegisterExternalHandler(
            EV_VALUE_CHANGED, [] {}, this);
    }
    if (!(ru_types = MakeRollUp(*this, TAlign::client, "Sys Types"))) return -1;
    if (!(types_panel = ru_types->CreateChild<CBaseControl>())) return -1;
    types_panel->SetAlign(TAlign::top);
    types_panel->draw_flags.Clear(ControlDraw::header | ControlDraw::do_fill_alpha);
    if (!(lb_types_count = MakeLabel(types_panel, {4, 4}, "Types Count"))) return -1;
    if ((ed_types_count = MakeAt<CEdit>(types_panel, {100, 4}, kFieldWidth))) {
        ed_types_count->state_flags.Set(ControlState::read_only);
    }
    lb_curr_type = MakeLabel(types_panel, {4, 30}, "Curr Object");
    if ((se_curr_type = MakeAt<CSpinEdit64>(types_panel, {100, 30}, kFieldWidth))) {
        se_curr_type->spin_data.flags = SpinFlag::min_limit | SpinFlag::max_limit;
        // A changed index redraws the description at once; OnSearchKey calls the same method after
        // it has set the index itself.
        se_curr_type->RegisterExternalHandler(EV_VALUE_CHANGED, &CCSysObjInspForm::ShowTypeInfo, this);
    }
    lb_search = MakeLabel(types_panel, {4, 50}, "Search For Type");
    if ((cb_search = MakeAt<CComboBox>(types_panel, {100, 50}, kFieldWidth))) {
        cb_search->RegisterExternalHandler(EV_THIS_CONTROL_KEY_PRESS, &CCSysObjInspForm::OnSearchKey, this);
    }
    if (!(ae_type_info = ru_types->CreateChild<CAdvEdit>())) return -1;
    ae_type_info->SetAlign(TAlign::client);
    ae_type_info->state_flags.Set(ControlState::read_only);
    return 0;
}

// A hidden form skips the polling but still gets the base class's update.
void CCSysObjInspForm::Update() {
    if (IsVisible()) {
        const auto now = static_cast<float>(GetToolkitTime());
        // Zero means that no refresh has happened yet, so the first visible update fills the
        // fields without waiting. After a refresh at 100 ms, the next one comes at the first
        // update later than 102 ms.
        if (last_refresh == 0.0f || last_refresh + kRefreshPeriodMs < now) {
            RefreshCounts();
            last_refresh = now;
        }
    }
    CBaseForm::Update();
}

// Also sets the limits of the spin edits. Indices start at 0, so the limit is one less than the
// count: 120 types give a maximum of 119, and an empty or missing list gives -1.
void CCSysObjInspForm::RefreshCounts() {
    const int64_t objects = g_toolkit.pObjectManager ? g_toolkit.pObjectManager->GetCount() : 0;
    if (ed_objects_count) ed_objects_count->text.text = Format("%lld", static_cast<long long>(objects));
    if (se_curr_object) se_curr_object->spin_data.max = objects - 1;
    const int64_t types = g_toolkit.pTypesList ? g_toolkit.pTypesList->GetCount() : 0;
    if (ed_types_count) ed_types_count->text.text = Format("%lld", static_cast<long long>(types));
    if (se_curr_type) se_curr_type->spin_data.max = types - 1;
}

// The spin edit's text is the source of the index, so a caller that wants another type shown has
// to set the spin edit first.
int CCSysObjInspForm::ShowTypeInfo() {
    if (!ae_type_info || !se_curr_type) return 0;
    ae_type_info->text.text = DescribeRegisteredType(static_cast<int32_t>(se_curr_type->GetTextAsInt64()));
    return 0;
}

int CCSysObjInspForm::OnSearchKey(CKeyboardEvent* event) {
    if (!event || event->key != kKeyEnter || !cb_search || !ae_type_info) return kNotHandled;
    const TSmartStr wanted = cb_search->text.text;
    // The search yields a type and not its index, while the rest of the form works with indices.
    // The loop below therefore finds the entry that holds this same pointer.
    const CBaseVariableType* type = FindRegisteredType(wanted);
    if (!type) {
        // A failed search replaces the description but leaves the spin edit at its former index.
        ae_type_info->text.text = Format("Type \"%s\"\nnot found in Quib system", wanted);
        return kNotHandled;
    }
    int found = -1;
    // The loop runs from the end and stops at the first match, so if one type stood at indices 3
    // and 7, 7 would be chosen.
    for (int index = g_toolkit.pTypesList->GetCount() - 1; index >= 0 && found < 0; --index) {
        if (g_toolkit.pTypesList->GetType(index) == type) found = index;
    }
    if (se_curr_type) se_curr_type->SetValueInt64(found);
    // Called directly, so that the description does not depend on whether setting the value raises
    // EV_VALUE_CHANGED.
    ShowTypeInfo();
    return kNotHandled;
}
