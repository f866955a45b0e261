#pragma once

#include <array>
#include <memory>
#include <utility>

#include "cl/effects/EffectType.h"

/// The behaviour of every effect type, by number.
class EffectTable {
public:
    /// Makes a `Type` from the arguments and puts it in a row, in place of whatever was there.
    template <class Type, class... Args>
    void Add(EffectId id, Args&&... args) {
        Set(id, new Type(std::forward<Args>(args)...));
    }

    bool IsFilled(EffectId id) const { return IsEffectType(id) && m_rows[static_cast<size_t>(id)]; }
    /// An empty row, like a number that is no type's, answers with a type whose effects end at once.
    EffectType& operator[](EffectId id) { return IsFilled(id) ? *m_rows[static_cast<size_t>(id)] : m_inert; }

private:
    /// Out of line, so that the family files do not each compile the owning pointer.
    void Set(EffectId id, EffectType* adopted);

    std::array<std::unique_ptr<EffectType>, kEffectTypeCount + 1> m_rows;
    EffectType m_inert;
};

/// Fills the table with the types of every family.
void AddEffectFamilies(EffectTable& table);
