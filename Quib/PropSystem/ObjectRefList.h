#pragma once

#include <cstdint>
#include <vector>

class CObjWithProps;

/// An object read from object text, with the numbers by which the reader links it to its parent afterwards.
struct TObjectRef {
    CObjWithProps* object = nullptr;
    int32_t object_index = 0;
    int32_t parent_index = 0;   ///< -1: the parent is not in the text
    int32_t pointer_value = 0;  ///< the last "object_ptr" or "parent_ptr" read; nothing is linked by it
};

/// The objects read from one text, in the text's order. It does not own them.
class CObjectRefList {
public:
    /// Entries keep their addresses until the next `Add`.
    TObjectRef& Add(CObjWithProps* object) { return m_entries.emplace_back(TObjectRef{.object = object}); }
    void Clear() { m_entries.clear(); }

    /// The first match, or null.
    TObjectRef* FindByIndex(int32_t objectIndex);
    TObjectRef* FindByObject(const CObjWithProps* object);

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<TObjectRef> m_entries;
};
