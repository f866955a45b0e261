#include "Quib/PropSystem/VarEditorControlsDB.h"

#include <algorithm>

void CVarEditorControlsDB::Add(TypeKind kind, const char* editorClass, const char* typePattern) {
    m_rows.push_back({kind, typePattern, editorClass});
}

const TVarEditorControlInfo* CVarEditorControlsDB::Find(TypeKind kind, std::string_view typeName) const {
    // An empty name is a name, and it is what an empty pattern says.
    const bool isNamed = typeName.data() != nullptr;
    auto row = std::ranges::find_if(m_rows, [isNamed, typeName](const TVarEditorControlInfo& candidate) {
        const std::string_view pattern = candidate.type_pattern;
        return isNamed && (typeName == pattern || typeName == pattern.substr(0, pattern.find(';')));
    });
    if (row == m_rows.end()) row = std::ranges::find(m_rows, kind, &TVarEditorControlInfo::type_kind);
    return row != m_rows.end() ? &*row : nullptr;
}
