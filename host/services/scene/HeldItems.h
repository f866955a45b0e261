#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace host {

/// The names of the items that a model holds, by the names of their slots. Each change gives the set a revision that
/// no other set has had, and a copy keeps it, so two sets of one revision hold the same: the model of an entity, which
/// takes the entity's items in every frame, mostly compares two numbers rather than the names. The scene lives on one
/// thread.
class HeldItems {
public:
    using Map = std::map<std::string, std::string>;

    const Map& Get() const { return m_Items; }
    /// For a change, made before the set is next copied.
    Map& Edit() {
        m_nRevision = ++s_nLastRevision;
        return m_Items;
    }

    /// Holds what `other` holds, without a copy where it already does.
    void TakeFrom(const HeldItems& other) {
        if (m_nRevision == other.m_nRevision) return;
        if (m_Items != other.m_Items) m_Items = other.m_Items;
        m_nRevision = other.m_nRevision;
    }

    bool operator==(const HeldItems& other) const { return m_Items == other.m_Items; }

private:
    static inline uint64_t s_nLastRevision = 0;

    Map m_Items;
    uint64_t m_nRevision = 0;  ///< 0 for every set that has never changed, all of them empty.
};

}  // namespace host
