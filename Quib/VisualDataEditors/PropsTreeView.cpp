/*
 * Shows the members of one struct, or those that several objects share, as a tree of rows, and
 * lays a value editor over the selected row. SetStructData and SetObjects change the subject and
 * then call Rebuild, which drops the rows and selects the remembered path again; opening a row
 * lets FillNode replace its placeholder with real rows. Selecting a row commits a modified editor,
 * detaches it and binds a cached or new one to the row's path. Detaching comes before a change of
 * subject, because the editor is still bound to the old one.
 */
#include "Quib/VisualDataEditors/PropsTreeView.h"

#include <algorithm>
#include <utility>

#include "Quib/Controls/Header.h"
#include "Quib/Controls/PopUpWindow.h"
#include "Quib/DeskTop/DeskTop.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "Quib/PropSystem/VarEditorControlsDB.h"

OBJ_WITH_PROPS_CPP_DECL(CPropsTreeView);

namespace {

constexpr int kNameWidth = 120;
constexpr int kTypeWidth = 80;
constexpr uint32_t kRefreshPeriodMs = 1000;

bool HasMembers(const CBaseVariableType& type) {
    return type.GetKind() == TypeKind::Struct || type.GetKind() == TypeKind::Class;
}

// Order counts, and FillNode takes its rows from the first entry. The closing test rejects a mere
// prefix: for {a} and {a, b} the index stops at 1, which is the count of the first list but not of
// the second.
bool AreEqual(const ObjectList& a, const ObjectList& b) {
    int index = 0;
    while (index < a.Count() && a[index] == b[index]) ++index;
    return index == a.Count() && index == b.Count();
}

TSmartStr JoinPath(TSmartStr path, const TSmartStr& name) {
    if (!path.IsEmpty()) path += '.';
    path += name;
    return path;
}

/// The desktop would go on showing the pop-ups and dialogs of a control that has left it.
void CloseWindowsOf(const CBaseControl& control) {
    for (CBaseControl* child : control.ChildrenOf()) {
        // The descent comes before the test for hidden, so a visible window below a hidden control
        // is closed as well.
        CloseWindowsOf(*child);
        if (child->Is(ControlState::hidden)) continue;
        if (auto* popup = dynamic_cast<CPopUpWindow*>(child)) popup->Close();
        if (auto* form = dynamic_cast<CBaseForm*>(child)) form->Close();
    }
}

}  // namespace

void CPropsTreeView::Register() {
    REGISTER_CLASS_INTERNAL(CPropsTreeView, CTreeView, ECIF_GUI_TOOL).Palette(kEditorsPalette);
}

CPropsTreeView::CPropsTreeView() : last_refresh_ms(GetToolkitTime()) {}

int CPropsTreeView::InitInstance() {
    if (const int error = CTreeView::InitInstance()) return error;
    name_column = header->AddItem("Name", kNameWidth);
    type_column = header->AddItem("Type", kTypeWidth);
    value_column = AddFillingColumn(*header, "Value");
    // A column that could not be made is left out: the grid works without it.
    if (type_column) type_column->state_flags.Set(ControlState::hidden);
    return 0;
}

void CPropsTreeView::OnDestroy() {
    DetachEditor();
    // The cache is emptied before the first editor is destroyed, so nothing that runs meanwhile
    // can find a dying editor in it.
    for (const TVarEditorCacheItem& item : std::exchange(editor_cache, {})) DestroyControl(item.editor);
    CTreeView::OnDestroy();
}

// What is shown

void CPropsTreeView::SetStructData(void* data, const CBaseVariableType* type) {
    const DispatchScope scope;
    DetachEditor();
    objects.RemoveAll();
    class_info = nullptr;
    struct_data = nullptr;
    if (type) {
        if (!HasMembers(*type)) return;
        class_info = type->GetClassInfo();
        struct_data = data;
    }
    Rebuild();
}

void CPropsTreeView::SetObjects(const ObjectList* list) {
    const DispatchScope scope;
    DetachEditor();
    class_info = nullptr;
    struct_data = nullptr;
    if (!list) {
        objects.RemoveAll();
    } else if (AreEqual(*list, objects)) {
        return;
    } else {
        objects = *list;
    }
    Rebuild();
}

void CPropsTreeView::RemoveObject(const CObjWithProps* object) {
    if (objects.Remove(object)) ClearRows();
}

int CPropsTreeView::OnAnyObjectDestroying(CBaseEvent* event) {
    // The rows stay. The next refresh shows what the remaining objects have in common, and
    // "*unknown*" once the list is empty, as its single pass then has no class.
    objects.Remove(event->sender);
    return CTreeView::OnAnyObjectDestroying(event);
}

// The rows

void CPropsTreeView::Rebuild() {
    ClearRows();
    // A copy is passed because selecting rows on the way can overwrite selected_path while
    // SelectPath still reads the rest of its argument.
    if (!selected_path.IsEmpty()) SelectPath(TSmartStr(selected_path));
    if (root) RefreshValues(*root);
}

void CPropsTreeView::ClearRows() {
    DetachEditor();
    if (root) ResetRoot(*root, true);
}

// Walks up to the root, whose own caption is left out: the row "x" under the row "pos" gives
// "pos.x". A null row, or a parent that is no tree node, also ends the walk with an empty text.
TSmartStr CPropsTreeView::GetNodePath(const CTreeNode* row) const {
    if (!row || row == root) return {};
    return JoinPath(GetNodePath(dynamic_cast<const CTreeNode*>(row->parent)), row->caption.text);
}

int CPropsTreeView::SelectPath(std::string_view path) {
    const DispatchScope scope;
    CTreeNode* row = root;
    if (!row) return -1;
    // The rows below a struct exist only once it has been opened, so each row is expanded before
    // the next name is looked up in it.
    row->Expand();
    while (!path.empty()) {
        const TSmartStr name(path.substr(0, path.find('.')));
        // Takes the name and its dot, but no more than is left: "pos.x" loses 4 characters and
        // leaves "x", then min(2, 1) takes the last one and the loop ends.
        path.remove_prefix(std::min(name.View().size() + 1, path.size()));
        row = static_cast<CTreeNode*>(row->FindChild(name.c_str(), CTreeNode::kClassName));
        if (!row) return -1;
        if (row->GetFirstNode()) row->Expand();
        // Each row on the way is selected, so when a later name is not found the deepest row
        // reached stays selected although -1 is returned.
        SelectNode(row, false);
    }
    return 0;
}

void CPropsTreeView::OnExpandNode(CTreeNode* node) {
    CTreeView::OnExpandNode(node);
    if (node && node->IsAlive()) FillNode(*node);
}

void CPropsTreeView::FillNode(CTreeNode& row) {
    // The placeholder marks a row that has not been filled yet. Opening a filled row again returns
    // here and keeps its children as they are.
    if (!row.FindChild(kPlaceholderCaption, CTreeNode::kClassName)) return;
    row.DestroyChildren(CTreeNode::kClassName);

    Subject primary{struct_data, class_info};
    if (!objects.IsEmpty()) {
        const TObjectEntry* record = g_toolkit.pObjectManager->FindObject(objects[0]);
        if (!record) return;
        primary = {objects[0], record->class_info};
    }
    if (!primary.address || !primary.classInfo) return;

    const TSmartStr path = GetNodePath(&row);
    const CClassInfo* members = nullptr;
    // Called for its second result, the class whose properties become the rows. If that is left
    // null, the loop below makes no rows.
    primary.classInfo->FindPropertyByPath(path, &members);
    for (; members; members = members->GetParent()) {
        for (const CPropInfo& property : members->GetProperties()) {
            if (!(property.flags & kPropertyHidden) && !AddPropertyRow(row, property, primary)) break;
        }
    }

    if (objects.Count() > 1) {
        std::vector<CTreeNode*> children;
        for (CTreeNode* child : row.ChildrenOf<CTreeNode>()) children.push_back(child);
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            const TSmartStr* typeText = (*child)->column_texts[kTypeText];
            for (int index = 1; index < objects.Count(); ++index) {
                const TObjectEntry* record = g_toolkit.pObjectManager->FindObject(objects[index]);
                if (!record || !record->class_info) return;
                const CPropInfo* counterpart =
                    record->class_info->FindPropertyByPath(JoinPath(path, (*child)->caption.text));
                // A row stays only if each further object has a property at the same path with the
                // same type text: "int" in the first and "float" in the second removes it. The
                // break is needed because the row must not be read once destroyed.
                if (!counterpart || !typeText || counterpart->type_text != *typeText) {
                    DestroyControl(*child);
                    break;
                }
            }
        }
    }
    RefreshValues(row);
}

bool CPropsTreeView::AddPropertyRow(CTreeNode& row, const CPropInfo& property, const Subject& subject) {
    CTreeNode* added = row.AddNode(property.name);
    if (!added) return false;
    const CBaseVariableType* type = FindRegisteredType(property.type_text);
    TSmartStr typeText = type ? "" : "?";
    typeText += property.type_text;
    // The type text fills the value column too, until a refresh puts the value there.
    for (const Column column : {kTypeText, kValueText}) added->column_texts.SetString(column, typeText.c_str());

    // The placeholder gives the row something to open and tells FillNode that it is still
    // unfilled. Where no address can be reached for the struct, the row stays a leaf.
    if (type && HasMembers(*type) && subject.classInfo->GetPropertyAddressByPath(subject.address, GetNodePath(added))) {
        added->AddNode(kPlaceholderCaption);
    }
    return true;
}

void CPropsTreeView::RefreshValues(CTreeNode& row) {
    if (!row.IsVisible()) return;
    for (CTreeNode* child : row.ChildrenOf<CTreeNode>()) {
        if (child->Is(ControlState::hidden) || child->caption.text == kPlaceholderCaption) continue;
        RefreshValues(*child);
        RefreshValue(*child);
    }
}

void CPropsTreeView::RefreshValue(CTreeNode& row) {
    const TSmartStr path = GetNodePath(&row);
    const auto show = [&](const char* value) { row.column_texts.SetString(kValueText, value); };

    std::vector<Subject> passes;
    if (objects.IsEmpty()) {
        passes.push_back({struct_data, class_info});
    } else {
        for (CObjWithProps* object : objects) passes.push_back({object, ClassOfLiving(object)});
    }
    // Stays empty until an object yields a value. With the texts "3", "3" and "5" the third pass
    // differs and the row shows "?". Objects that are gone, lack the property or have an
    // unregistered type for it are passed over.
    std::optional<TSmartStr> common;
    for (const Subject& pass : passes) {
        const CPropInfo* property = pass.classInfo ? pass.classInfo->FindPropertyByPath(path) : nullptr;
        if (!property) continue;
        row.column_texts.SetString(kTypeText, property->type_text.c_str());
        const void* value = pass.classInfo->GetPropertyAddressByPath(pass.address, path);
        if (!value) return show("NULL");
        const CBaseVariableType* type = FindRegisteredType(property->type_text);
        if (!type) continue;

        // A struct counts by its type name, so its own row does not turn to "?" when only its
        // members differ; their rows show that.
        TSmartStr valueText = HasMembers(*type) ? property->type_text : TSmartStr();
        if (!HasMembers(*type) && type->ValueToText(value, valueText) != 0) return show("*error*");
        if (common && valueText != *common) return show("?");
        common = valueText;
    }
    show(common ? common->c_str() : "*unknown*");
}

void CPropsTreeView::Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) {
    // The unsigned difference survives the wrap of the millisecond counter: a last refresh 200 ms
    // before the wrap and a `now` of 900 give 1100, so a refresh is due. A grid that is not drawn
    // rereads nothing here.
    if (const uint32_t now = GetToolkitTime(); root && now - last_refresh_ms > kRefreshPeriodMs) {
        last_refresh_ms = now;
        RefreshValues(*root);
    }
    if (current_editor && value_column) PlaceEditorOverRow(*this, *value_column, *current_editor);
    CTreeView::Draw(origin, clip, renderer);
}

// The editor

void CPropsTreeView::OnSelectNode(CTreeNode* node) {
    const DispatchScope scope;
    CTreeView::OnSelectNode(node);
    // Asked before the commit and the detaching, which can both move the focus. AttachEditor uses
    // the answer to pass the focus on to the next editor.
    editor_had_focus = IsFocusInEditor();
    // The editor of values that differ starts empty: stored on leaving the row as it stands, that empty text would
    // replace the value of every shown object. Only a text that was typed or picked is stored.
    if (current_editor) current_editor->CommitIfModified();
    // The owner may have answered the commit by showing something else.
    if (IsAlive()) ReCreateVarEditorControl(selected_node);
}

void CPropsTreeView::ReCreateVarEditorControl(CTreeNode* row) {
    DetachEditor();
    if (!row) return;
    selected_path = GetNodePath(row);
    if (selected_path.IsEmpty()) return;
    if (struct_data && !objects.IsEmpty()) ReportToolkitError("Invalid Selecteion detected");

    std::vector<void*> passes;
    if (struct_data || objects.IsEmpty()) {
        passes.push_back(struct_data);
    } else {
        for (CObjWithProps* object : objects) passes.push_back(object);
    }
    const CClassInfo* found = class_info;
    for (void* entry : passes) {
        if (!entry) continue;
        if (!found && !struct_data) found = ClassOfLiving(entry);
        if (!found) continue;
        const CPropInfo* property = found->FindPropertyByPath(selected_path);
        if (!property) return;
        const CBaseVariableType* type = FindRegisteredType(property->type_text);
        if (!type) return;
        CUncknownVarEditorControl* valueEditor = GetEditorFor(property->type_text, type->GetKind());
        if (!valueEditor) continue;

        if (struct_data) {
            valueEditor->SetObject(struct_data);
        } else {
            CUncknownVarEditorControl::EntryList entries;
            for (CObjWithProps* object : objects) entries.Add(object);
            valueEditor->SetObjects(&entries);
        }
        valueEditor->SetVarType(type);
        valueEditor->SetOwnerClassInfo(class_info);
        AttachEditor(*valueEditor, *type, OwnerClass());
        // The owner may have answered the load by showing something else.
        if (current_editor != valueEditor) return;
    }
}

// A destroyed object stays in the list until the grid hears of it; asked for its class, it would be read after it was
// freed. The object manager knows only the living.
const CClassInfo* CPropsTreeView::ClassOfLiving(const void* object) {
    const TObjectEntry* record = object ? g_toolkit.pObjectManager->FindObject(object) : nullptr;
    return record ? record->class_info : nullptr;
}

const CClassInfo* CPropsTreeView::OwnerClass() const {
    // A known class, or check flags without every bit of kCheckObjects, settles the answer without
    // asking the object manager. Otherwise the struct or the first object must be registered
    // there; if it is not, the error is reported and the editor gets no class.
    if (class_info || (EditorCheckFlags() & kCheckObjects) != kCheckObjects) return class_info;
    const void* first = struct_data ? struct_data : objects.IsEmpty() ? nullptr : objects[0];
    const TObjectEntry* record = first ? g_toolkit.pObjectManager->FindObject(first) : nullptr;
    if (!record) {
        ReportToolkitError("CPropsTreeView::ReCreateVarEditorControl\nUnsafe object, or object not in Quib DB");
        return nullptr;
    }
    return record->class_info;
}

CUncknownVarEditorControl* CPropsTreeView::GetEditorFor(const TSmartStr& typeName, TypeKind kind) {
    for (const TVarEditorCacheItem& item : editor_cache) {
        // One editor serves all rows of a type name. An entry whose editor has been destroyed is
        // passed over, and a new one is then appended.
        if (item.type_name == typeName && item.editor) return item.editor;
    }
    CUncknownVarEditorControl* created = g_toolkit.pVarEditors->CreateEditor(kind, typeName);
    if (!created) return nullptr;
    // Registered once, at creation, since a cached editor keeps its handlers when it is used
    // again.
    created->RegisterExternalHandler(EV_VDE_VALUE_TO_EDITOR, &CPropsTreeView::RelayValueToEditor, this);
    created->RegisterExternalHandler(EV_VDE_EDITOR_TO_VALUE, &CPropsTreeView::RelayEditorToValue, this);
    editor_cache.push_back({created, typeName});
    return created;
}

void CPropsTreeView::AttachEditor(CUncknownVarEditorControl& valueEditor, const CBaseVariableType& type,
                                  const CClassInfo* owner) {
    current_editor = &valueEditor;
    valueEditor.SetVarType(&type);
    valueEditor.SetParent(client_ctrl);
    // Objects of several classes can only be told apart by the check: without it, a value would be written through
    // the first object's class at the wrong place of the others. The grid's own flags serve plain structs only.
    valueEditor.object_check_flags = EditorCheckFlags();
    valueEditor.SetOwnerClassInfo(owner);
    valueEditor.property_path = selected_path;
    valueEditor.draw_flags.Clear(ControlDraw::border);
    if (value_column) PlaceEditorOverRow(*this, *value_column, valueEditor);
    // Loading comes after type, parent, flags, class and path are set, because it reads the value
    // through them. It can also run the owner's handlers, which may put another editor in place;
    // this one must then be left alone.
    valueEditor.ValueToEditor();
    if (current_editor != &valueEditor) return;
    valueEditor.BringToFront();
    if (editor_had_focus) valueEditor.SetFocus(true);
}

void CPropsTreeView::DetachEditor() {
    const DispatchScope scope;
    const bool hadFocus = IsFocusInEditor();
    // Cleared before the steps below, so that a nested call finds no editor and returns. The focus
    // had to be asked for first, as that test needs current_editor.
    CUncknownVarEditorControl* leaving = std::exchange(current_editor, nullptr);
    if (!leaving) return;
    // Unbound first, so that its loss of the focus has nothing to commit.
    leaving->Unbind();
    CloseWindowsOf(*leaving);
    // Taken out of the desktop, the editor would keep the keyboard focus and swallow the keys unseen.
    if (hadFocus) SetFocus(true);
    // The editor is not destroyed: it waits in the cache, without a parent, for the next row of
    // its type.
    leaving->SetParent(nullptr);
}

bool CPropsTreeView::IsFocusInEditor() const {
    const CBaseControl* focused = g_toolkit.pDeskTop ? g_toolkit.pDeskTop->GetFocusedControl() : nullptr;
    return focused && current_editor && focused->IsChildOf(current_editor);
}
