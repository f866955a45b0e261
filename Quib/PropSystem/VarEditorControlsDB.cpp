/*
 * Maps types to the names of their editor classes: `Add` appends rows, and `Find` tries the type's
 * name before its kind.
 */
#include "Quib/PropSystem/VarEditorControlsDB.h"

#include "base/ErrorHook.h"

void CVarEditorControlsDB::Add(TypeKind kind, const char* editorClass, const char* typePattern) {
    try {
        auto row = std::make_unique<TVarEditorControlInfo>();
        *row = {kind, typePattern, editorClass};
        m_rows.Add(std::move(row));
    } catch (const std::bad_alloc&) {
        // When memory runs out, the row is dropped and reported, and the caller gets no result to
        // check.
        ReportRuntimeError("CAdvList::AllocateItem, no memory allocated");
    }
}

const TVarEditorControlInfo* CVarEditorControlsDB::Find(TypeKind kind, std::string_view typeName) const {
    // An empty name is a name, and it is what an empty pattern says.
    const TVarEditorControlInfo* row = nullptr;
    if (typeName.data()) {
        row = m_rows.FindIf([typeName](const TVarEditorControlInfo& candidate) {
            const std::string_view pattern = candidate.type_pattern;
            // The pattern "a;b" matches the names "a;b" and "a", but not "b".
            return typeName == pattern || typeName == pattern.substr(0, pattern.find(';'));
        });
    }
    // The fallback looks at the kind alone, so it may return a row whose pattern names another
    // type.
    return row ? row
               : m_rows.FindIf([kind](const TVarEditorControlInfo& candidate) { return candidate.type_kind == kind; });
}
