// Which editor a selected row gets, how it is bound to the live value, and how several controls are edited at once.

#include "cl/Quib/ui_support/ValueEditing.h"

#include <string_view>

#include "Quib/Controls/DispatchScope.h"
#include "Quib/Controls/TreeView.h"
#include "base/Text.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/Quib/ui_support/ControlNodes.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "cl/Quib/ui_support/PropertyNodes.h"
#include "cl/Quib/ui_support/TransitionNodes.h"
#include "cl/Quib/ui_support/UIEditorControl.h"
#include "cl/Quib/ui_support/UIPropEditors.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"
#include "platform/AnsiLiteral.h"

namespace {

// Sets messages apart from real property text. OpenMultiPropertyEditor looks at the first
// character of the common text, so every message below has to begin with this character; one
// without it would be taken for a value that all controls share.
constexpr char kMarker = '\1';
const char* const kNotMultiSelection = "\1ошибка. not multyselect"_ansi;
const char* const kPropertyMissing = "\1property not found";
const char* const kValuesDiffer = "\1разные значения"_ansi;

/// The name of the type that chooses a row's editor.
const char* EditorTypeOf(const CTreeNode& row, const CProperty* property) {
    // Two or more column texts mean that the first one names the type, as in the rows of
    // ShowMultiSelection, which hold the keyword and "?". With one text or none the property's own
    // type decides, and a type without a name gives an empty string instead of null.
    if (row.column_texts.Count() > 1) return row.column_texts.GetAt(0)->c_str();
    const char* keyword = property ? GetPropertyTypeName(property->GetType()) : nullptr;
    return keyword ? keyword : "";
}

bool IsPreviewing() {
    return g_GUIModeFlags.Has(GUIMode::keep_script_values);
}

}  // namespace

// Opening

void ValueEditing::Opened(CTreeNode& row) {
    // Runs as the last step of opening, once the editor is bound and loaded. The form kept here is
    // the current one, whose script values are stored on closing; it is not derived from the row.
    prop_editors.edited_node = &row;
    prop_editors.edited_form = CUIEditorControl::GetCurrentForm();
}

void ValueEditing::OpenPropertyEditor(CTreeNode* row, CTreeView* tree) {
    auto* propertyRow = dynamic_cast<CPropertyInfoTreeNode*>(row);
    // A row of another class, a missing tree or a row without a property opens nothing and leaves
    // `__pec` as it was.
    if (!propertyRow || !tree || !propertyRow->prop) return;
    if (!(__pec = prop_editors.FindUIEditor(EditorTypeOf(*row, propertyRow->prop)))) return;
    if (auto* fonts = dynamic_cast<CFontUIPropEditorControl*>(__pec.Get()))
        fonts->fonts_form = m_panel.GetNodeForm(row);
    __pec->SetParent(tree->client_ctrl);
    // The property has to be bound before the loading, and it stays bound while the editor is
    // open, because DetachValueEditors writes through it on closing.
    __pec->edited_property = propertyRow->prop;
    __pec->ValueToEditor();
    __pec->SetFocus(true);
    Opened(*row);
}

void ValueEditing::OpenMultiPropertyEditor(CTreeNode* row, CTreeView* tree) {
    if (!row || !tree) return;
    // The row must lie directly below the selection root, which holds the list of selected
    // controls; fewer than two controls are no multiple selection.
    auto* root = dynamic_cast<CSelRootTreeNode*>(row->parent);
    if (!root || root->controls.Count() < 2) return;
    const char* name = row->caption.text.c_str();
    // The first control is enough to choose the editor, since ShowMultiSelection makes rows just
    // for properties that every selected control has with the same type name.
    CProperty* first = root->controls.First()->properties.FindProperty(name, Lookup::Quiet);
    if (!first || !(__pec = prop_editors.FindUIEditor(EditorTypeOf(*row, first)))) return;
    if (auto* fonts = dynamic_cast<CFontUIPropEditorControl*>(__pec.Get()))
        fonts->fonts_form = m_panel.GetNodeForm(row);
    __pec->SetParent(tree->client_ctrl);
    __pec->SetFocus(true);

    TSmartStr common;
    CUIEditorControl::GetCommonPropertyText(common, &root->controls, name);
    // An empty text counts as a common value too. With "10" in both controls the editor loads
    // "10"; with "10" and "20" the text is a message that begins with the marker, and the editor
    // is left blank.
    if (common.IsEmpty() || common.c_str()[0] != kMarker) {
        // Bound for the loading only: an edit goes to every control by OnEditorToValue.
        __pec->edited_property = first;
        __pec->ValueToEditor();
        // Without this, the write in DetachValueEditors would go to the first control alone.
        __pec->edited_property = nullptr;
    } else {
        // The same editor serves one row after another, so what it showed for the last row must
        // not remain here.
        __pec->caption.text.Clear();
        __pec->ClearEditor();
    }
    Opened(*row);
}

void ValueEditing::OpenVarEditor(CTreeNode* row, CTreeView* tree) {
    auto* valueRow = dynamic_cast<CDefaultVarTreeNode*>(row);
    // Without a tree there is no client control to place the editor in, so nothing is opened.
    if (!valueRow || !tree || valueRow->column_texts.Count() == 0) return;
    // A value row names its type in its first column text, whatever follows.
    const char* typeName = valueRow->column_texts.GetAt(0)->c_str();
    if (*typeName) __ec = prop_editors.GetVarEditor(typeName);
    if (!__ec) return;
    if (auto* names = dynamic_cast<CSelectControlNameEditorControl*>(__ec.Get())) {
        names->controls_form = m_panel.GetNodeForm(row);
    }
    // The row takes over the editor's type. If the editor has none, the value is never bound and
    // the row is not recorded as edited.
    if (!(valueRow->var_type = __ec->var_type)) return;
    __ec->SetParent(tree->client_ctrl);
    __ec->SetObject(valueRow->value_ptr);
    __ec->ValueToEditor();
    __ec->SetFocus(true);
    Opened(*row);
}

void ValueEditing::OpenNameEditor(CTreeNode* row, CTreeView* tree, XString* name) {
    if (!row || !tree || !name) return;
    // A name is edited as a plain string, directly in the control or transition that owns it.
    // Unlike the other openers, this one does not ask for the focus.
    if (!(__ec = prop_editors.GetVarEditor("XString"))) return;
    __ec->SetParent(tree->client_ctrl);
    __ec->SetObject(name);
    __ec->ValueToEditor();
    // The name lives in the row's item, which may go while the editor is open. A name is no property of the form,
    // so closing this editor stores no script values.
    prop_editors.edited_node = row;
}

// Closing

void ValueEditing::StoreScriptValues(CForm* form) const {
    // The form is held as a raw pointer and may have been destroyed since the editor opened, so it
    // is looked up among the live forms before it is used. While previewing, the script values
    // stay as they are.
    if (CUIEditorControl::IsLiveForm(form) && !IsPreviewing()) form->StoreScriptProperties();
}

void ValueEditing::DetachValueEditors() {
    const DispatchScope scope;
    const CTreeNode* row = prop_editors.edited_node;
    // When the row has gone, or the form it shows, the value may have gone with it.
    const CForm* rowForm = row ? m_panel.GetNodeForm(row) : nullptr;
    // Writing needs a row that still exists, a form manager and, if the row belongs to a form,
    // that this form is live. A row that belongs to no form passes and is written as usual.
    if (IsOpen() && (!row || !g_pFormManager || (rowForm && !CUIEditorControl::IsLiveForm(rowForm)))) {
        DiscardValueEditors();
        return;
    }
    // Read before the detaching, after which the table regards the editors as open nowhere.
    CForm* form = prop_editors.edited_form;
    if (CUnknownUIPropEditorControl* editor = __pec) {
        prop_editors.DetachUIEditor(editor);
        // The write goes through `edited_property`, so it has to come before the line that clears
        // it. It happens whether or not the user changed anything, unlike that of the variable
        // editor below.
        editor->EditorToValue();
        editor->edited_property = nullptr;
        __pec = nullptr;
    }
    if (CUncknownVarEditorControl* editor = __ec) {
        prop_editors.DetachVarEditor(editor);
        // Only an edited text is written: the loaded text may hold less than the value (a float shows six
        // decimals), and writing it back would round a value that the user only looked at.
        editor->CommitIfModified();
        // The editor lives on in the table for the next row of its type, so it must not keep a
        // pointer to this value.
        editor->SetObject(nullptr);
        editor->SetOwnerClassInfo(nullptr);
        __ec = nullptr;
    }
    // Comes after both writes, so that the script values include the last edit.
    StoreScriptValues(form);
}

void ValueEditing::DiscardValueEditors() {
    // Nothing is written or stored on this way out. In contrast to LetGoOfDyingRow, the two
    // references are cleared as well, so IsOpen is false afterwards.
    DetachUnwritten();
    __pec = nullptr;
    __ec = nullptr;
}

void ValueEditing::LetGoOfDyingRow() {
    // Has to come first, because DetachUnwritten clears `edited_form`. Afterwards `__pec` and
    // `__ec` are still set while `edited_node` is null, so the next DetachValueEditors takes the
    // discarding path and clears them.
    StoreScriptValues(prop_editors.edited_form);
    DetachUnwritten();
}

void ValueEditing::DetachUnwritten() {
    if (CUnknownUIPropEditorControl* editor = __pec) {
        // The value is unbound before the editor leaves its row, the reverse of the order in
        // DetachValueEditors, since nothing may be written any more.
        editor->edited_property = nullptr;
        prop_editors.DetachUIEditor(editor);
    }
    if (CUncknownVarEditorControl* editor = __ec) {
        editor->SetObject(nullptr);
        editor->SetOwnerClassInfo(nullptr);
        prop_editors.DetachVarEditor(editor);
    }
    prop_editors.edited_node = nullptr;
    prop_editors.edited_form = nullptr;
}

void ValueEditing::RefreshValueEditors() {
    if (__pec) __pec->ValueToEditor();
    if (__ec) __ec->ValueToEditor();
}

bool ValueEditing::IsOpenIn(const CBaseControl* row) const {
    return IsOpen() && IsInRow(prop_editors.edited_node, row);
}

// Editing several controls

void ValueEditing::OnEditorToValue(CBaseControl* editor) {
    CTreeNode* edited = prop_editors.edited_node;
    if (!editor || !edited) return;
    const CTreeView* selectedTree = m_panel.cp_sel_tv_sel;
    // Climbs from the edited row to the enclosing row of a multiple selection. Reaching the tree
    // first means that a single property is being edited, and there is nothing to spread.
    const CBaseControl* multiRow = edited;
    while (multiRow && !dynamic_cast<const CMSPropertyInfoTreeNode*>(multiRow)) {
        multiRow = multiRow->parent;
        if (multiRow == selectedTree) return;
    }
    if (!multiRow || !selectedTree || !editor->IsChildOf(selectedTree) || !editor->parent) return;

    // The report may come from a part inside a property editor or from the property editor itself,
    // so the parent is tried first and then the sender.
    auto* propertyEditor = dynamic_cast<CUnknownUIPropEditorControl*>(editor->parent);
    if (!propertyEditor) propertyEditor = dynamic_cast<CUnknownUIPropEditorControl*>(editor);
    if (!propertyEditor) return;
    CSelRootTreeNode* root = nullptr;
    for (CBaseControl* above = edited->parent; above && !root; above = above->parent) {
        root = dynamic_cast<CSelRootTreeNode*>(above);
    }
    if (!root) return;
    const DispatchScope scope;
    // Binds the one editor to the property of that name in each control in turn and writes its
    // value there. With three controls selected, one edit causes up to three writes; a control
    // without the property is passed over.
    for (CControl* control : root->controls) {
        propertyEditor->edited_property = control->properties.FindProperty(edited->caption.text.c_str(), Lookup::Quiet);
        if (propertyEditor->edited_property) propertyEditor->EditorToValue();
    }
    // Left unbound again, as after opening, so that closing does not write into the last control
    // once more.
    propertyEditor->edited_property = nullptr;
}

// The face's share

void CUIEditorControl::OnNodeSelected(CTreeNode* row) {
    if (!row) return;
    const DispatchScope scope;
    // Closing can write the old value, so the new row is asked afterwards whether it is still
    // alive.
    DetachValueEditors();
    if (!row->IsAlive()) return;
    CTreeView* tree = nullptr;
    // A row outside both trees gets no editor, for there would be no client control to hold it.
    if (IsInRow(row, fp_tv_forms)) tree = fp_tv_forms;
    if (IsInRow(row, cp_sel_tv_sel)) tree = cp_sel_tv_sel;
    if (!tree) return;

    if (row->IsClass(CMSPropertyInfoTreeNode::kClassName)) {
        OpenMultiPropertyEditor(row, tree);
    } else if (row->IsClass(CPropertyInfoTreeNode::kClassName)) {
        OpenPropertyEditor(row, tree);
    } else if (row->IsClass(CDefaultVarTreeNode::kClassName)) {
        OpenVarEditor(row, tree);
    }
    // Checked apart from the value rows above. The editor receives the address of the live name,
    // so a row whose control or transition is null is left without one.
    if (auto* controlRow = dynamic_cast<CControlInfoTreeNode*>(row); controlRow && controlRow->control) {
        values.OpenNameEditor(row, tree, &controlRow->control->name);
    } else if (auto* transitionRow = dynamic_cast<CTransitionInfoTreeNode*>(row);
               transitionRow && transitionRow->transition) {
        values.OpenNameEditor(row, tree, &transitionRow->transition->name);
    }
}

int CUIEditorControl::OnEditorToData(CBaseControl* editor) {
    // The selected controls must have their new values before the frames are stored below.
    OnEditorToValue(editor);
    // The design mode's frames follow an edited position or size.
    if (CDornaDeskTop* desktop = GetDornaDeskTop()) desktop->StoreSelectionRects();
    return 0;
}

void CUIEditorControl::ShowMultiSelection(DesignControlList* controls) {
    CSelRootTreeNode* root = GetSelectionRoot();
    if (cp_sel_tv_sel && cp_sel_tv_sel->root) cp_sel_tv_sel->root->caption.text = "Multyselection";
    if (!controls || controls->Count() < 2 || !root) return;

    // The properties that every control has, by name and type, in the order of the first control.
    struct Candidate {
        // Both pointers are borrowed. The name belongs to a property of the first control, so a
        // candidate must not outlive it.
        const char* name;
        const char* keyword;
    };
    const auto keywordOf = [](const CProperty& property) {
        const char* keyword = GetPropertyTypeName(property.GetType());
        // Never null, because the comparison below builds a string view from it. Two types without
        // a name therefore count as the same type.
        return keyword ? keyword : "unknown";
    };
    std::vector<Candidate> shared;
    for (const CProperty* property : controls->First()->properties) {
        shared.push_back({property->name.c_str(), keywordOf(*property)});
    }
    for (int index = 1; index < controls->Count(); ++index) {
        const CPropertyGroup& properties = controls->GetAt(index)->properties;
        // Drops what this control lacks or has under another type. If the first control has A, B
        // and C, the second lacks B and the third has C with a different type, A alone remains.
        std::erase_if(shared, [&](const Candidate& candidate) {
            const CProperty* property = properties.FindProperty(candidate.name, Lookup::Quiet);
            return !property || std::string_view(keywordOf(*property)) != candidate.keyword;
        });
    }

    // The caller may pass the root's own list, which then needs no copy.
    if (controls != &root->controls) root->controls = *controls;
    for (const Candidate& candidate : shared) {
        auto* row = CreateRow<CMSPropertyInfoTreeNode>(root);
        if (!row) continue;
        row->caption.text = candidate.name;
        // The keyword has to be the first of two texts, because EditorTypeOf takes the type from
        // there when a row has more than one.
        row->column_texts.AddString(candidate.keyword);
        row->column_texts.AddString("?");
    }
    // Set although no editor is open yet, so the next DetachValueEditors stores this form's script
    // values even if no row was edited.
    values.prop_editors.edited_form = GetCurrentForm();
}

void CUIEditorControl::GetCommonPropertyText(TSmartStr& out, const DesignControlList* controls, const char* name) {
    // A null list leaves `out` untouched.
    if (!controls) return;
    if (controls->Count() < 2) {
        out = kNotMultiSelection;
        return;
    }
    bool first = true;
    for (int index = controls->Count() - 1; index >= 0; --index) {
        const CProperty* property = controls->GetAt(index)->properties.FindProperty(name, Lookup::Quiet);
        if (!property) {
            // Ends the search at once and replaces whatever was gathered so far, including the
            // message about differing values.
            out = kPropertyMissing;
            return;
        }
        const char* text = WideToAnsi(property->GetText());
        if (first) {
            out = text;
            first = false;
        } else if (out != text) {
            // The walk goes on, since a control further on may lack the property. For 10, 10, 20,
            // read from the end, `out` becomes "20", then this message at the first 10; the other
            // 10 differs from the message too, so it stays.
            out = kValuesDiffer;
        }
    }
}
