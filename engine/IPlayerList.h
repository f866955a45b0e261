#pragma once

#include <cstdint>

#include "base/FixedString.h"
#include "engine/Handles.h"

/// How the HUD shows an item of the player's inventory. The textures stay the list's.
struct ItemDescription {
    XString slotName;  ///< The HUD element of its own; empty for the next free one.
    TextureHandle picture = kNoHandle;
    TextureHandle alternatePicture = kNoHandle;
    SampleHandle pickupSound = kNoHandle;
    bool hasAlternate = false;
    int32_t ownedBit = 0;       ///< See PlayerState::HasItem.
    int32_t alternateBit = -1;  ///< While the player has this bit too, the alternate picture is shown.
};

/// The list of the items that the player can carry.
class IPlayerList {
public:
    /// False until the descriptions have their pictures and sounds.
    virtual bool IsValid() = 0;
    /// Loads them.
    virtual void Validate() = 0;
    virtual int32_t GetItemCount() = 0;
    /// The index is below GetItemCount.
    virtual const ItemDescription& GetItem(int32_t index) = 0;

protected:
    ~IPlayerList() = default;
};
