#pragma once

#include <array>
#include <map>

#include "engine/TWeaponId.h"
#include "host/driver/server/FieldIo.h"

namespace host {

class ItemTable;

/// The player's rounds: those in each weapon's magazine, which stay with the weapon when it is put away, and the spare
/// ones of each kind of ammunition, which the weapons that take that kind share.
class Arsenal {
public:
    /// Every magazine starts full.
    explicit Arsenal(ItemTable& items);

    /// The rounds in the weapon's magazine, or null for a weapon without one.
    int32_t* Magazine(TWeaponId weapon);
    /// The spare rounds of the weapon's kind of ammunition, or null for a weapon that takes none.
    int32_t* Spare(TWeaponId weapon);
    /// A weapon with a magazine, and no rounds in it or to put into it.
    bool IsEmpty(TWeaponId weapon);

    /// "rounds_NAME" for each weapon of `held`, and "ammo_NAME" for each kind of ammunition. Any of them is read.
    void Transfer(FieldIo& io, uint32_t held);

private:
    ItemTable& m_Items;
    std::array<int32_t, kWeaponCount> m_Loaded{};
    /// By the record id of the kind.
    std::map<int32_t, int32_t> m_Spare;
};

}  // namespace host
