/*
 * Keeps the player's ammunition in two stores: loaded rounds by weapon id, and spare rounds by the
 * record id of their kind. Magazine and Spare hand out pointers into these stores, so a caller
 * changes the counts in place, and null means that the weapon has no such count.
 */
#include "host/driver/server/Arsenal.h"

#include <string>

#include "host/driver/server/Guns.h"
#include "host/services/game/Tables.h"

namespace host {
namespace {

/// Rounds of each kind besides those in the magazines, when a level starts.
constexpr std::pair<int32_t, int32_t> kFirstSpares[] = {
    {ItemTable::kPistolAmmo, 48},
    {ItemTable::kRifleAmmo, 120},
    {ItemTable::kMachineGunAmmo, 100},
    {ItemTable::kRocketAmmo, 2},
};

}  // namespace

Arsenal::Arsenal(ItemTable& items) : m_Items(items), m_Spare(std::begin(kFirstSpares), std::end(kFirstSpares)) {
    for (int32_t weapon = 0; weapon < kWeaponCount; ++weapon) {
        m_Loaded[static_cast<size_t>(weapon)] = GunOf(static_cast<TWeaponId>(weapon)).magazine;
    }
}

int32_t* Arsenal::Magazine(TWeaponId weapon) {
    // The bit is tested first because GunOf answers for an unknown weapon too, with its first row,
    // whose magazine is not zero; without the test such an id could index m_Loaded.
    const bool hasOne = WeaponBit(weapon) != 0 && GunOf(weapon).magazine > 0;
    return hasOne ? &m_Loaded[static_cast<size_t>(weapon)] : nullptr;
}

int32_t* Arsenal::Spare(TWeaponId weapon) {
    const auto found = m_Spare.find(m_Items.Describe(weapon).ammoType);
    return found == m_Spare.end() ? nullptr : &found->second;
}

bool Arsenal::IsEmpty(TWeaponId weapon) {
    const int32_t* magazine = Magazine(weapon);
    const int32_t* spare = Spare(weapon);
    // A blade has no magazine and so never counts as empty.
    return magazine && *magazine <= 0 && (!spare || *spare <= 0);
}

void Arsenal::Transfer(FieldIo& io, uint32_t held) {
    for (int32_t weapon = 0; weapon < kWeaponCount; ++weapon) {
        const auto id = static_cast<TWeaponId>(weapon);
        const ItemRecord* record = m_Items.GetItem(id);
        int32_t* magazine = Magazine(id);
        // Writing skips weapons that are not held, while reading offers each weapon with a
        // magazine to the line, whatever is held.
        if (!record || !magazine || (!io.IsReading() && (held & WeaponBit(id)) == 0)) continue;
        io(("rounds_" + std::string(record->name)).c_str(), *magazine);
    }
    // The constructor fixes the kinds; reading changes their counts but adds none.
    for (auto& [kind, rounds] : m_Spare) {
        if (const ItemRecord* record = m_Items.FindRecord(kind)) io(record->name.c_str(), rounds);
    }
}

}  // namespace host
