/*
 * Keeps a table that maps a type name to the editor controls for it, so that one control is reused
 * for many rows of the panel. Fill makes the fixed editors, and GetVarEditor makes further value
 * editors at the first request. ReportTo routes their transfer notices to the panel. Lookups and
 * additions first drop rows with a destroyed editor, so an index or row pointer holds only until
 * the next such call. Searches run from the end, so a later row for a type name hides an earlier
 * one.
 */
#include "cl/Quib/ui_support/UIPropEditorsDB.h"

#include "Quib/Controls/DispatchScope.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/TypesList.h"
#include "Quib/PropSystem/VarEditorControlsDB.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "cl/Quib/ui_support/UIEditorControl.h"
#include "cl/Quib/ui_support/UIPropEditors.h"

namespace {

/// The type of the rows of blocks and actions that name a control; it gets an editor that offers the form's controls.
constexpr std::string_view kControlNameType = "_ui_control_";

// isVarEditor decides which field of the row receives the control, and so whether FindUIEditor or
// GetVarEditor will hand it out.
struct FixedEditor {
    const char* typeName;
    const char* className;
    bool isVarEditor = false;
};

constexpr FixedEditor kFixedEditors[] = {
    {"bool", CBoolUIPropEditorControl::kClassName},
    {"int", CIntUIPropEditorControl::kClassName},
    {"float", CFloatUIPropEditorControl::kClassName},
    {"image", CImageUIPropEditorControl::kClassName},
    {"text", CTextUIPropEditorControl::kClassName},
    {"color", CColorUIPropEditorControl::kClassName},
    {"font", CFontUIPropEditorControl::kClassName},
    {"control_select", CSelectControlNameEditorControl::kClassName, true},
};

// An editor inside a window is left to its parent. One without a parent has only the table to
// destroy it.
void DestroyIfDetached(CBaseControl* editor) {
    if (editor && !editor->parent) DestroyControl(editor);
}

}  // namespace

TUIPropEditorInfo::~TUIPropEditorInfo() {
    DestroyIfDetached(ui_editor);
    DestroyIfDetached(var_editor);
}

// Does nothing until Fill has set m_panel, so an editor made earlier would stay unheard by the
// panel.
void CUIPropEditorsDB::ReportTo(CBaseControl* editor) const {
    if (!editor || !m_panel) return;
    editor->RegisterExternalHandler(EV_VDE_VALUE_TO_EDITOR, &CUIEditorControl::OnDataToEditor, m_panel);
    editor->RegisterExternalHandler(EV_VDE_EDITOR_TO_VALUE, &CUIEditorControl::OnEditorToData, m_panel);
}

void CUIPropEditorsDB::Fill(CUIEditorControl& panel) {
    RemoveAll();
    // Set before the loop, because ReportTo registers nothing without a panel.
    m_panel = &panel;
    for (const FixedEditor& fixed : kFixedEditors) {
        // Made without a parent, so the row answers for the editor until a window takes it in.
        CBaseControl* editor = CreateControl(fixed.className, nullptr);
        if (fixed.isVarEditor) {
            AddVarEditor(fixed.typeName, dynamic_cast<CUncknownVarEditorControl*>(editor));
        } else {
            AddUIEditor(fixed.typeName, dynamic_cast<CUnknownUIPropEditorControl*>(editor));
        }
        ReportTo(editor);
    }
}

void CUIPropEditorsDB::AddUIEditor(const char* typeName, CUnknownUIPropEditorControl* editor) {
    RemoveDeadEditors();
    auto& row = Emplace();
    row.type_name = typeName;
    row.ui_editor = editor;
}

void CUIPropEditorsDB::AddVarEditor(const char* typeName, CUncknownVarEditorControl* editor) {
    RemoveDeadEditors();
    auto& row = Emplace();
    row.type_name = typeName;
    row.var_editor = editor;
}

// Only the last row of that name counts, and it may lack this kind of editor: "control_select" has
// a row from Fill, but its ui_editor is null, and so is the result.
CUnknownUIPropEditorControl* CUIPropEditorsDB::FindUIEditor(const char* typeName) {
    RemoveDeadEditors();
    const TUIPropEditorInfo* row =
        FindLastIf([&](const TUIPropEditorInfo& info) { return info.type_name == typeName; });
    return row ? row->ui_editor : nullptr;
}

CUncknownVarEditorControl* CUIPropEditorsDB::MakeVarEditor(const char* typeName) const {
    const CBaseVariableType* type = FindRegisteredType(typeName);
    if (!type || !g_toolkit.pVarEditors) return nullptr;
    CUncknownVarEditorControl* editor = g_toolkit.pVarEditors->CreateEditor(type->GetKind(), type->GetName());
    if (editor) editor->SetVarType(type);
    // A value editor calls only its own handler, so without these the panel would hear of no edit of a value row,
    // and the length of a previewed transition would not follow an edited duration.
    ReportTo(editor);
    return editor;
}

// A row from Fill gains its value editor here at the first request, so "int" ends up with both
// kinds in one row. Other types get a row of their own once an editor could be made; after a
// failure the next request tries again.
CUncknownVarEditorControl* CUIPropEditorsDB::GetVarEditor(const char* typeName) {
    RemoveDeadEditors();
    if (TUIPropEditorInfo* row =
            FindLastIf([&](const TUIPropEditorInfo& info) { return info.type_name == typeName; })) {
        if (!row->var_editor) row->var_editor = MakeVarEditor(typeName);
        return row->var_editor;
    }
    // One side is a string_view, so this compares the characters and not the pointers.
    if (typeName != kControlNameType) {
        CUncknownVarEditorControl* editor = MakeVarEditor(typeName);
        if (editor) AddVarEditor(typeName, editor);
        return editor;
    }
    auto* editor = CreateControl<CSelectControlNameEditorControl>(nullptr);
    // The row's own type name only selects this chooser; the value it edits is a plain XString
    // holding the control's name.
    if (editor) editor->SetVarType(FindRegisteredType("XString"));
    ReportTo(editor);
    AddVarEditor(typeName, editor);
    return editor;
}

template <class Editor>
int CUIPropEditorsDB::IndexOfEditor(EditorField<Editor> field, const CBaseControl* editor) {
    RemoveDeadEditors();
    // Null is no editor: it would match a row that lacks this kind of editor, and removing that row would destroy
    // the row's other editor.
    for (int index = Count() - 1; editor && index >= 0; --index) {
        if ((GetAt(index)->*field).Get() == editor) return index;
    }
    return -1;
}

// The whole row goes, not just the field. Its other editor is destroyed with it if it has no
// parent, and a later GetVarEditor makes a new one.
template <class Editor>
void CUIPropEditorsDB::RemoveEditor(EditorField<Editor> field, const CBaseControl* editor) {
    const int index = IndexOfEditor(field, editor);
    if (index < 0) return;
    GetAt(index)->*field = nullptr;  // it is being destroyed already, and is still alive while it says so
    RemoveAt(index);
}

int CUIPropEditorsDB::IndexOfUIEditor(const CBaseControl* editor) {
    return IndexOfEditor(&TUIPropEditorInfo::ui_editor, editor);
}

int CUIPropEditorsDB::IndexOfVarEditor(const CBaseControl* editor) {
    return IndexOfEditor(&TUIPropEditorInfo::var_editor, editor);
}

void CUIPropEditorsDB::RemoveUIEditor(const CBaseControl* editor) {
    RemoveEditor(&TUIPropEditorInfo::ui_editor, editor);
}

void CUIPropEditorsDB::RemoveVarEditor(const CBaseControl* editor) {
    RemoveEditor(&TUIPropEditorInfo::var_editor, editor);
}

void CUIPropEditorsDB::DetachUIEditor(CUnknownUIPropEditorControl* editor) {
    DetachEditor(editor);
}

void CUIPropEditorsDB::DetachVarEditor(CUncknownVarEditorControl* editor) {
    DetachEditor(editor);
}

// Without a parent, the editor is the row's to destroy again. The edited node and form are
// forgotten, as the editor no longer stands for them; a null editor leaves both untouched.
void CUIPropEditorsDB::DetachEditor(CBaseControl* editor) {
    if (!editor) return;
    editor->SetParent(nullptr);
    edited_node = nullptr;
    edited_form = nullptr;
}

void CUIPropEditorsDB::RemoveDeadEditors() {
    // Running backwards keeps the indexes still to be visited valid after a removal. IsGone has to
    // mean a destroyed editor and not an unset field, since the rows of Fill start with one field
    // unset and must stay.
    for (int index = Count() - 1; index >= 0; --index) {
        const TUIPropEditorInfo* row = GetAt(index);
        if (row->ui_editor.IsGone() || row->var_editor.IsGone()) RemoveAt(index);
    }
}

void CUIPropEditorsDB::RecreateEditorImages(CUIEditorControl& panel) {
    const DispatchScope scope;
    RemoveDeadEditors();
    CBaseControl* desktop = g_toolkit.pDeskTopControl;
    // Detached editors hang under no window, so each is lent a parent while it gets the event: the
    // desktop if there is one and a renderer exists, otherwise the panel.
    CBaseControl* lender = desktop && GetRendererWrapper() ? desktop : &panel;
    for (int index = 0; index < Count(); ++index) {
        const TUIPropEditorInfo* row = GetAt(index);
        CBaseControl* editor = row->var_editor ? static_cast<CBaseControl*>(row->var_editor) : row->ui_editor;
        if (!editor) continue;
        CBaseControl* owner = editor->parent;
        editor->SetParent(lender);
        if (g_toolkit.pEventQueue) {
            // Sent to the children too, since the images may belong to the inner controls.
            auto event = MakeEvent(EV_RECREATE_IMAGES, editor, editor, ProcessEventFlag::send_to_childs);
            SendEvent(&event);
        }
        // The owner may be null, and then the editor is detached again, as the row's destructor
        // expects.
        editor->SetParent(owner);
    }
}
