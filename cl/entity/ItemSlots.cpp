/*
 * Turns slot numbers into tag names and back, parses mode words, and reads the game's item table
 * with checks for its absence. The table is fetched from the game interface on each call, so no
 * pointer to it is kept here. The ItemsTableOp functions go through RequireItemsTable, which
 * prints an error when there is no table; the field getters go through ItemOrDefault, which stays
 * silent.
 */
#include "cl/entity/ItemSlots.h"

#include <iterator>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/GameInterface.h"
#include "engine/ISceneInstance.h"
#include "engine/Print.h"

namespace {

/// In the order of SlotMode.
constexpr std::string_view kSlotModeNames[] = {
    "nonphysic", "hide", "item", "composite", "simple", "jointeditem", "jointedcomposite", "jointedsimple", "hidearmor",
};

IItemsTable* RequireItemsTable() {
    IItemsTable* table = gm->GetGameInterface()->pItemsTable;
    if (!table) PrintError("No itemstable manager !!");
    return table;
}

// The default record is static, so the reference to it stays valid after the return and callers
// need no null test.
const SlotItemRecord& ItemOrDefault(const char* item) {
    static constexpr SlotItemRecord kMissing;
    IItemsTable* table = gm->GetGameInterface()->pItemsTable;
    const SlotItemRecord* record = table ? table->FindItem(item) : nullptr;
    return record ? *record : kMissing;
}

}  // namespace

const char* GetItemSlotName(int32_t slot) {
    return va("itemslot%d", slot);
}

int32_t FindItemSlotIndex(const char* name) {
    // The name may itself lie in one of `va`'s buffers.
    const XString wanted(name);
    for (int32_t slot = 0; slot < kItemSlotCount; ++slot) {
        if (wanted == GetItemSlotName(slot)) return slot;
    }
    return kNoItemSlot;
}

int32_t FindItemSlotOfItem(ISceneInstance& instance, const char* item) {
    // A null item ends the loop before its first pass, so it is never matched against a slot.
    for (int32_t slot = 0; item && slot < kItemSlotCount; ++slot) {
        const char* held = instance.GetItemInSlot(GetItemSlotName(slot));
        if (held && ViewOf(held) == item) return slot;
    }
    return kNoItemSlot;
}

SlotMode ParseSlotMode(const char* text) {
    for (size_t mode = 0; mode < std::size(kSlotModeNames); ++mode) {
        // The index becomes the enum value: "hide" is at 1 and so gives SlotMode::Hide. A new mode
        // needs its name at the same position.
        if (EqualsNoCase(ViewOf(text), kSlotModeNames[mode])) return static_cast<SlotMode>(mode);
    }
    PrintError("Bad slot mode %s", ViewOf(text));
    return SlotMode::NonPhysic;
}

ModelHandle ItemsTableOp0(int32_t id) {
    IItemsTable* table = RequireItemsTable();
    return table ? table->GetModelById(id) : 0;
}

ModelHandle ItemsTableOp1(int32_t id) {
    IItemsTable* table = RequireItemsTable();
    return table ? table->PrecacheItem(id) : 0;
}

int32_t ItemsTableOp2() {
    IItemsTable* table = RequireItemsTable();
    return table ? table->GetItemCount() : 0;
}

ModelHandle GetItemModel(const char* item) {
    return ItemOrDefault(item).model;
}

SlotItemFlags GetItemFlags(const char* item) {
    return ItemOrDefault(item).flags;
}

int32_t GetItemIntField(const char* item) {
    return ItemOrDefault(item).intField;
}

float GetItemFloatField(const char* item) {
    return ItemOrDefault(item).floatField;
}
