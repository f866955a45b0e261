/*
 * Keeps the registered types in a vector that owns them, and finds them through a map from name to
 * descriptor. The map's keys are views of names stored in the descriptors, so a name must not
 * change while its type is listed, and the map is emptied before descriptors are destroyed.
 * `RegisterBaseTypes` creates the global list and fills it with the basic types;
 * `ReleaseBaseTypes` deletes it.
 */
#include "Quib/PropSystem/TypesList.h"

#include <algorithm>

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/ScalarTypes.h"
#include "Quib/PropSystem/StringTypes.h"
#include "Quib/PropSystem/VarEditorControlsDB.h"

CTypesList::~CTypesList() {
    // Children before their parents, whose information a default instance may still use as it goes.
    m_byName.clear();
    while (!m_types.empty()) m_types.pop_back();
}

void CTypesList::Add(std::unique_ptr<CBaseVariableType> type) {
    // The vector may move its pointers as it grows, but the descriptors stay where they are, so
    // the addresses in the map hold.
    Index(*m_types.emplace_back(std::move(type)));
}

void CTypesList::Index(CBaseVariableType& type) {
    // For a known name only the pointer is replaced. The key remains a view of the older type's
    // name, which is still in the list.
    m_byName.insert_or_assign(type.GetName().View(), &type);
}

void CTypesList::UnregisterType(std::string_view name) {
    const CBaseVariableType* doomed = FindType(name);
    if (!doomed) {
        ReportToolkitError("Not registerd");
        return;
    }
    // A class whose parent goes would keep the address of freed class information and read it at its next cast.
    const CClassInfo* doomedClass = doomed->GetClassInfo();
    for (const auto& type : m_types) {
        CClassInfo* info = type->GetClassInfo();
        if (doomedClass && info && info->GetParent() == doomedClass) info->SetParent(nullptr);
    }

    m_byName.clear();
    std::erase_if(m_types, [doomed](const auto& type) { return type.get() == doomed; });
    // Indexing again in the order of registration lets the newest type of each name win. If the
    // removed type hid an older one, that one is found again.
    for (const auto& type : m_types) Index(*type);
}

CBaseVariableType* CTypesList::FindType(std::string_view typeText) const {
    // Without a star the whole text is the key. "int*" and "int**" both look up "int", but "int *"
    // looks up "int" with a trailing space.
    const auto place = m_byName.find(typeText.substr(0, typeText.find('*')));
    return place != m_byName.end() ? place->second : nullptr;
}

CClassInfo* CTypesList::FindClassInfo(std::string_view typeText) const {
    const CBaseVariableType* type = FindType(typeText);
    return type ? type->GetClassInfo() : nullptr;
}

int CTypesList::ValidateAll() const {
    const auto isFaulty = [](const auto& type) { return type->Validate() != 0; };
    // Counting visits every type, from the newest to the oldest, so each can report; a search
    // would stop at the first fault.
    return std::count_if(m_types.rbegin(), m_types.rend(), isFaulty) > 0 ? -1 : 0;
}

CBaseVariableType* CTypesList::GetType(int index) const {
    return index >= 0 && index < GetCount() ? m_types[index].get() : nullptr;
}

bool CTypesList::Holds(const CBaseVariableType* type) const {
    return std::ranges::any_of(m_types, [type](const auto& listed) { return listed.get() == type; });
}

CBaseVariableType* FindRegisteredType(std::string_view typeText) {
    return g_toolkit.pTypesList ? g_toolkit.pTypesList->FindType(typeText) : nullptr;
}

void RegisterBaseTypes() {
    if (g_toolkit.pTypesList) return;
    g_toolkit.pTypesList = new (MemoryTag::Quib) CTypesList;
    g_toolkit.pVarEditors = new (MemoryTag::Quib) CVarEditorControlsDB;

    constexpr bool kSigned = true;
    constexpr bool kUnsigned = false;
    CTypesList& types = *g_toolkit.pTypesList;
    types.Emplace<CXStrVariableType>();
    types.Emplace<CFileNameVariableType>();
    types.Emplace<CImageFileNameVariableType>();
    types.Emplace<CColor32VariableType>();
    types.Emplace<CFloatVariableType>();
    types.Emplace<CIntVariableType>("word", sizeof(uint16_t), kUnsigned);
    types.Emplace<CIntVariableType>("dword", sizeof(uint32_t), kUnsigned);
    types.Emplace<CIntVariableType>("TInt64", sizeof(int64_t), kSigned);
    types.Emplace<CIntVariableType>("int", sizeof(int32_t), kSigned);
    types.Emplace<CIntVariableType>("TEventCode", sizeof(TEventCode), kSigned);
    types.Emplace<CBoolVariableType>();
}

void ReleaseBaseTypes() {
    // The global pointer is null before the destructor runs, so a look-up made meanwhile answers
    // null instead of reading a half-destroyed list.
    delete std::exchange(g_toolkit.pTypesList, nullptr);
    delete std::exchange(g_toolkit.pVarEditors, nullptr);
}
