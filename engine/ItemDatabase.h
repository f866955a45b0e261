#pragma once

#include <cstdint>

#include "base/FixedString.h"
#include "base/Flags.h"
#include "engine/Handles.h"
#include "engine/TWeaponId.h"

/// A weapon has a picture in the HUD's slots when it is Selectable and not NoSlotPicture.
enum class ItemRecordFlag : uint32_t { Selectable = 0x1, NoSlotPicture = 0x8 };
KAVLO_FLAGS(ItemRecordFlag);
using ItemRecordFlags = Flags<ItemRecordFlag>;

/// A weapon, a kind of ammunition or another thing that can be picked up.
struct ItemRecord {
    XString name;     ///< Also the name of its icon in the HUD's script.
    XString nameKey;  ///< The book's key of the name that the player reads.
    ItemRecordFlags flags{};
};

/// The game's weapons and items. The records stay the database's. The client calls by slot: slots 10, 17 and 18 are
/// the game's numbers, the first four the client's own, and those between hold their positions.
class ItemDatabase {
public:
    /// A weapon's record, or null.
    virtual const ItemRecord* GetItem(TWeaponId weapon) = 0;
    /// The record of an item or of a kind of ammunition, or null.
    virtual const ItemRecord* FindRecord(int32_t id) = 0;
    /// Weapons of one group share a slot of the HUD.
    virtual int32_t GetWeaponGroup(TWeaponId weapon) = 0;
    /// Whether the weapon selector leaves the weapon out.
    virtual bool IsWeaponExcluded(TWeaponId weapon) = 0;

    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Reserved6() {}
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    virtual void Reserved9() {}

    /// Slot 10: the tag of the entity's model at which that weapon hangs.
    virtual const char* GetWeaponTag(int32_t weaponIndex) = 0;

    virtual void Reserved11() {}
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    virtual void Reserved15() {}
    virtual void Reserved16() {}

    /// Slot 17: the model of the weapon in an entity's hand, or kNoHandle. The index is EntityState::GetWeaponIndex.
    virtual ModelHandle GetWeaponModel(int32_t weaponIndex) = 0;
    /// Slot 18: loads what an item needs, on a client whose server runs elsewhere.
    virtual void PrecacheItem(int32_t id) = 0;

protected:
    ~ItemDatabase() = default;
};
