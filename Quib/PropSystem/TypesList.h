#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Quib/PropSystem/VariableType.h"
#include "base/Memory.h"

/// Owns every registered type, in the order of registration. A type hides the older ones of its name.
class CTypesList {
public:
    CTypesList() = default;
    CTypesList(const CTypesList&) = delete;
    CTypesList& operator=(const CTypesList&) = delete;
    ~CTypesList();

    void Add(std::unique_ptr<CBaseVariableType> type);
    /// Constructs a descriptor in the list.
    template <class Type, class... Arguments>
    Type& Emplace(Arguments&&... arguments) {
        Add(MakeTagged<Type>(MemoryTag::Quib, std::forward<Arguments>(arguments)...));
        return static_cast<Type&>(*m_types.back());
    }
    /// Destroys the type that `FindType` finds, and reports when there is none.
    void UnregisterType(std::string_view name);

    /// Takes constant time. Everything from the first star on is ignored, so a pointer finds the type it points to.
    CBaseVariableType* FindType(std::string_view typeText) const;
    /// Null unless the type is a struct or class.
    CClassInfo* FindClassInfo(std::string_view typeText) const;

    /// Lets every type report its faults; -1 when there was any.
    int ValidateAll() const;

    /// Whether this very descriptor is in the list.
    bool Holds(const CBaseVariableType* type) const;

    int GetCount() const { return static_cast<int>(m_types.size()); }
    /// Null outside the list.
    CBaseVariableType* GetType(int index) const;

private:
    void Index(CBaseVariableType& type);

    std::vector<std::unique_ptr<CBaseVariableType>> m_types;
    std::unordered_map<std::string_view, CBaseVariableType*> m_byName;  // the keys are the types' own names
};

/// `CTypesList::FindType`, and null while there is no type list.
CBaseVariableType* FindRegisteredType(std::string_view typeText);

/// Creates `g_toolkit.pTypesList`, with the strings and numbers in it, and `g_toolkit.pVarEditors`, unless they exist.
void RegisterBaseTypes();
void ReleaseBaseTypes();
