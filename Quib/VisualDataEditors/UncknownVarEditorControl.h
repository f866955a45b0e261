#pragma once

#include "Quib/Controls/BaseControl.h"
#include "Quib/PropSystem/VariableType.h"

inline constexpr char kEditorsPalette[] = "Visual Data Editors";

/// While both bits are set, an editor asks the object manager about each object before it touches it.
inline constexpr uint32_t kCheckObjects = 3;

constexpr bool ChecksObjects(uint32_t flags) {
    return (flags & kCheckObjects) == kCheckObjects;
}

/// The base of the controls that edit one value, which travels both ways as text. With a `property_path` the entries
/// of `objects` are objects or structs that all have that property; without, they are the addresses of values.
///
/// Looking at a value never changes it, and a text that is no valid value leaves it as it was.
class CUncknownVarEditorControl : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CUncknownVarEditorControl);

    /// An object is entered by its `CObjWithProps` address.
    using EntryList = CAdvList<void*, Duplicates::Allowed>;

    CUncknownVarEditorControl();

    /// Writes the text into every entry and raises `EV_VDE_EDITOR_TO_VALUE`; -1 unless all took it.
    virtual int EditorToValue();
    /// Shows the value and raises `EV_VDE_VALUE_TO_EDITOR`. Entries that differ give an empty text and no event.
    virtual int ValueToEditor();
    /// `EditorToValue`, if the text has changed since the last transfer.
    void CommitIfModified();

    /// The text through which the value travels.
    virtual TSmartStr* GetTextPtr() { return &text.text; }
    /// For after the text has been changed by other means than a transfer.
    virtual void UpdateFromText() {}

    virtual void SetVarType(const CBaseVariableType* type) { var_type = type; }
    virtual void SetOwnerClassInfo(const CClassInfo* classInfo) { owner_class_info = classInfo; }
    virtual void SetObject(void* entry);
    virtual void SetObjects(const EntryList* entries);
    /// Forgets entries, type, class and path, and with them whatever has been typed.
    void Unbind();

    /// The address of the value in one entry, or null.
    virtual void* GetActualVarPtr(int index);

    int OnKeyPress(CKeyboardEvent* event) override;

    EntryList objects;
    const CBaseVariableType* var_type = nullptr;
    /// Resolves the path in entries that are not checked. A checked object is read and written through its own class:
    /// a grid that shows objects of several classes binds the class of the first, and resolved there, the path of a
    /// property that another class declares elsewhere would lead into the wrong bytes of that object.
    const CClassInfo* owner_class_info = nullptr;
    TSmartStr property_path;
    uint32_t object_check_flags = kCheckObjects;

protected:
    /// Enter commits and Escape reverts; any other key is `kNotHandled`.
    int CommitOrRevertKey(CKeyboardEvent* event);

    bool IsPathMode() const { return !property_path.IsEmpty(); }
    bool IsEditing(TypeKind kind) const { return var_type && var_type->GetKind() == kind; }
    /// The class through which the path leads into `entry`; null for an object that has died.
    const CClassInfo* GetClassOf(const void* entry) const;
    void MarkUnmodified() { m_transferredText = *GetTextPtr(); }

    /// Makes this the editor of a kind of types, or of those that the pattern names.
    static void OfferAsEditor(const char* className, TypeKind kind, const char* typePattern = nullptr);

private:
    bool HasClassOrReport() const;
    int ReadEntry(void* entry, TSmartStr& value) const;
    /// `differs` is set when the entries have no common value.
    int ReadCommonValue(TSmartStr& value, bool& differs) const;

    TSmartStr m_transferredText;
};
