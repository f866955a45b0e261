/*
 * Carries one value as text between an edit control and the entries bound to it. `ValueToEditor`
 * reads the entries into the text, and `EditorToValue` writes the text back into them; Escape and
 * Enter run these two. Both record the text as transferred, and `CommitIfModified` compares
 * against that record to decide whether a write is due. Entries, type, path and owner class have
 * to be bound before a transfer can reach a property.
 */
#include "Quib/VisualDataEditors/UncknownVarEditorControl.h"

#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/GUIShared/NumberText.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/VarEditorControlsDB.h"
#include "base/Color.h"

OBJ_WITH_PROPS_CPP_DECL(CUncknownVarEditorControl);

namespace {

constexpr int kHeight = 20;

/// The number types store 0 for a text that is no number, so they must not get to see one.
bool IsAcceptable(const CBaseVariableType& type, const TSmartStr& text) {
    // Stays 0 for a kind other than `Int` and `Float`, so such a text passes here and only the
    // write itself can still refuse it.
    int error = 0;
    if (type.GetKind() == TypeKind::Int) TextToInt64(text, &error);
    if (type.GetKind() == TypeKind::Float) {
        // The empty text that `ValueToEditor` leaves for differing entries ends here for a float,
        // so Enter on it writes nothing.
        if (text.IsEmpty()) return false;
        TextToDouble(text, &error);
    }
    return error == 0;
}

}  // namespace

// Defined here because the registry lies below the controls. A row may name a class that edits no value; handed out
// as an editor, that control would be bound and driven through operations it does not have, so it is destroyed.
CUncknownVarEditorControl* CVarEditorControlsDB::CreateEditor(TypeKind kind, std::string_view typeName) const {
    const TVarEditorControlInfo* row = Find(kind, typeName);
    CBaseControl* control = row ? CreateControl(row->editor_class.c_str(), nullptr) : nullptr;
    auto* editor = dynamic_cast<CUncknownVarEditorControl*>(control);
    if (!editor) DestroyControl(control);
    return editor;
}

void CUncknownVarEditorControl::Register() {
    REGISTER_CLASS_INTERNAL(CUncknownVarEditorControl, CBaseControl, ECIF_GUI_TOOL)
        .Event(EVENT_INFO(EV_VDE_VALUE_TO_EDITOR, "DataToEditor", PFN_CONTROL_NOTIFICATION))
        .Event(EVENT_INFO(EV_VDE_EDITOR_TO_VALUE, "EditorToData", PFN_CONTROL_NOTIFICATION));
}

void CUncknownVarEditorControl::OfferAsEditor(const char* className, TypeKind kind, const char* typePattern) {
    if (g_toolkit.pVarEditors) g_toolkit.pVarEditors->Add(kind, className, typePattern);
}

CUncknownVarEditorControl::CUncknownVarEditorControl() {
    size.y = kHeight;
    draw_flags.Clear(ControlDraw::header);
    window_color = kColorBlack;
    abilities.Set(Ability::system_control);
}

// Binding

void CUncknownVarEditorControl::SetObject(void* entry) {
    objects.RemoveAll();
    if (entry) objects.Add(entry);
}

void CUncknownVarEditorControl::SetObjects(const EntryList* entries) {
    objects = entries ? *entries : EntryList();
}

void CUncknownVarEditorControl::Unbind() {
    SetObjects(nullptr);
    SetOwnerClassInfo(nullptr);
    SetVarType(nullptr);
    property_path.Clear();
    // The text itself stays in the control; recording it makes `CommitIfModified` do nothing until
    // it changes again.
    MarkUnmodified();
}

const CClassInfo* CUncknownVarEditorControl::GetClassOf(const void* entry) const {
    // With flags of 1 or 2 the bound class is returned without a lookup; only with both bits set,
    // 3, is the object manager asked.
    if (!ChecksObjects(object_check_flags)) return owner_class_info;
    const TObjectEntry* record = g_toolkit.pObjectManager->FindObject(entry);
    return record ? record->class_info : nullptr;
}

bool CUncknownVarEditorControl::HasClassOrReport() const {
    if (owner_class_info || !IsPathMode()) return true;
    ReportToolkitError(
        "CUncknownVarEditorControl::EditorToValue\nThen specified path to property you must specify also CClassInfo");
    return false;
}

// A checked object is reached through its own class, as in the transfers; a class that lacks the path is the mismatch.
void* CUncknownVarEditorControl::GetActualVarPtr(int index) {
    void* entry = objects.GetAt(index);
    if (!entry || !IsPathMode()) return entry;

    const CClassInfo* classInfo = GetClassOf(entry);
    if (ChecksObjects(object_check_flags)) {
        if (!classInfo) {
            ReportToolkitError("CUncknownVarEditorControl::GetActualVarPtr\nAn invalid object");
            return nullptr;
        }
        if (!classInfo->FindPropertyByPath(property_path)) {
            ReportToolkitError("CUncknownVarEditorControl::GetActualVarPtr\nClasses Missmatch");
            return nullptr;
        }
    }
    // For an unchecked entry `classInfo` is `owner_class_info` itself, so this test also keeps the
    // call from going through null.
    return owner_class_info ? classInfo->GetPropertyAddressByPath(entry, property_path) : nullptr;
}

// Transfers

int CUncknownVarEditorControl::EditorToValue() {
    if (!HasClassOrReport()) return -1;
    const DispatchScope scope;
    // Recorded before the outcome is known: a refused text counts as transferred too, and
    // `CommitIfModified` does not try it again until it changes.
    MarkUnmodified();

    const TSmartStr value = *GetTextPtr();
    const bool isAcceptable = var_type && IsAcceptable(*var_type, value);
    bool failed = !isAcceptable || objects.IsEmpty();
    // Runs even for an unacceptable text, so that in path mode a dead object is still reported. A
    // failed write does not stop the loop, but a dead object does: with the second of three dead,
    // the first may already be written, the third is not touched, and no event is raised.
    for (void* entry : objects) {
        if (!var_type) break;
        if (!IsPathMode()) {
            failed |= isAcceptable && var_type->TextToValue(value, entry) != 0;
        } else if (const CClassInfo* classInfo = GetClassOf(entry)) {
            failed |= isAcceptable && classInfo->SetPropertyText(entry, property_path, value) != 0;
        } else {
            ReportToolkitError("CUncknownVarEditorControl::EditorToValue\nAn invalid object selected in VEC");
            return -1;
        }
    }
    CallExternalHandler(EV_VDE_EDITOR_TO_VALUE, this);
    return failed ? -1 : 0;
}

void CUncknownVarEditorControl::CommitIfModified() {
    if (*GetTextPtr() != m_transferredText) EditorToValue();
}

int CUncknownVarEditorControl::ValueToEditor() {
    if (!HasClassOrReport()) return -1;
    const DispatchScope scope;

    bool differs = false;
    const int error = var_type ? ReadCommonValue(*GetTextPtr(), differs) : 0;
    if (differs) GetTextPtr()->Clear();
    // Comes after the clearing, so that the empty text shown for differing entries is not taken
    // for an edit and committed by `CommitIfModified`.
    MarkUnmodified();
    if (!error && !differs) CallExternalHandler(EV_VDE_VALUE_TO_EDITOR, this);
    return error;
}

// An empty list counts as differing, which makes the caller clear the text. Otherwise each text is
// compared with the first until one differs: for 5, 5, 7 the third sets `differs`, while `value`
// still holds 5.
int CUncknownVarEditorControl::ReadCommonValue(TSmartStr& value, bool& differs) const {
    differs = objects.IsEmpty();
    if (differs) return 0;
    if (const int error = ReadEntry(objects.First(), value)) return error;
    for (int index = 1; index < objects.Count() && !differs; ++index) {
        TSmartStr other;
        if (const int error = ReadEntry(objects[index], other)) return error;
        differs = other != value;
    }
    return 0;
}

int CUncknownVarEditorControl::ReadEntry(void* entry, TSmartStr& value) const {
    if (!IsPathMode()) return var_type->ValueToText(entry, value);
    if (const CClassInfo* classInfo = GetClassOf(entry)) return classInfo->GetPropertyText(entry, property_path, value);
    ReportToolkitError("CUncknownVarEditorControl::ValueToEditor\nAn invalid object selected in VEC");
    return -1;
}

// Keys

int CUncknownVarEditorControl::OnKeyPress(CKeyboardEvent* event) {
    const int result = CBaseControl::OnKeyPress(event);
    return CommitOrRevertKey(event) == kNotHandled ? result : 0;
}

// The result of the transfer is dropped, so Enter counts as handled even when the text was
// refused.
int CUncknownVarEditorControl::CommitOrRevertKey(CKeyboardEvent* event) {
    if (event->key != kKeyEnter && event->key != kKeyEscape) return kNotHandled;
    event->key == kKeyEnter ? EditorToValue() : ValueToEditor();
    return 0;
}
