#pragma once

#include <memory>

#include "Quib/PropSystem/VariableType.h"
#include "base/AdvList.h"

class CUncknownVarEditorControl;

struct TVarEditorControlInfo {
    TypeKind type_kind = TypeKind::Unknown;
    TSmartStr type_pattern;  ///< a type's name, which may be followed by ";" and more; or empty
    TSmartStr editor_class;
};

/// Says which control class edits the values of a type.
class CVarEditorControlsDB {
public:
    void Add(TypeKind kind, const char* editorClass, const char* typePattern = nullptr);

    /// The first row whose pattern names the type, else the first row of its kind, else null. The row stays where it
    /// is until the registry is deleted. Without a name only the kind counts; an empty name is one.
    const TVarEditorControlInfo* Find(TypeKind kind, std::string_view typeName = {}) const;
    /// The editor of that row, or null. It has no parent, is bound to nothing, and belongs to the caller.
    CUncknownVarEditorControl* CreateEditor(TypeKind kind, std::string_view typeName = {}) const;

private:
    CAdvList<std::unique_ptr<TVarEditorControlInfo>, Duplicates::Allowed> m_rows;
};
