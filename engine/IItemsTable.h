#pragma once

#include <cstddef>
#include <cstdint>

#include "base/FixedString.h"
#include "base/Flags.h"
#include "engine/Handles.h"

enum class SlotItemFlag : uint32_t { NotDrawn = 0x400 };
KAVLO_FLAGS(SlotItemFlag);
using SlotItemFlags = Flags<SlotItemFlag>;

/// An item that can hang in a slot of a model.
struct SlotItemRecord {
    XString name;
    ModelHandle model = kNoHandle;
    int32_t intField = 0;  ///< The meaning of these two is the game's.
    float floatField = 0.0f;
    SlotItemFlags flags{};
};

static_assert(offsetof(SlotItemRecord, model) == 132 && offsetof(SlotItemRecord, flags) == 144);

/// The game's table of the items that models carry.
class IItemsTable {
public:
    /// The model of the item with that id, or kNoHandle.
    virtual ModelHandle GetModelById(int32_t id) = 0;
    /// Loads the item's model and answers as GetModelById.
    virtual ModelHandle PrecacheItem(int32_t id) = 0;
    virtual int32_t GetItemCount() = 0;
    /// Null when there is none of that name.
    virtual const SlotItemRecord* FindItem(const char* name) = 0;

protected:
    ~IItemsTable() = default;
};
