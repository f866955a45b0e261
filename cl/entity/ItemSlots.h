#pragma once

#include <cstdint>

#include "engine/Handles.h"
#include "engine/IItemsTable.h"
#include "engine/WorldLimits.h"

class ISceneInstance;

// The numbered slots of a model in which items hang, and safe ways to the game's table of those items.

inline constexpr int32_t kNoItemSlot = kItemSlotCount;

/// How an item behaves in its slot.
enum class SlotMode : int32_t {
    NonPhysic,
    Hide,
    Item,
    Composite,
    Simple,
    JointedItem,
    JointedComposite,
    JointedSimple,
    HideArmor,
};

/// The name of the slot's tag, in one of `va`'s buffers.
const char* GetItemSlotName(int32_t slot);
/// The slot of that name, or kNoItemSlot.
int32_t FindItemSlotIndex(const char* name);
/// The first slot of the instance that holds the item, or kNoItemSlot.
int32_t FindItemSlotOfItem(ISceneInstance& instance, const char* item);
/// Ignores case. An unknown word gives a message and NonPhysic.
SlotMode ParseSlotMode(const char* text);

// IItemsTable's GetModelById, PrecacheItem and GetItemCount. Without a table they give a message and 0.
ModelHandle ItemsTableOp0(int32_t id);
ModelHandle ItemsTableOp1(int32_t id);
int32_t ItemsTableOp2();

// The fields of an item. Without the table or the item: no model, and zero for the rest.
ModelHandle GetItemModel(const char* item);
SlotItemFlags GetItemFlags(const char* item);
int32_t GetItemIntField(const char* item);
float GetItemFloatField(const char* item);
