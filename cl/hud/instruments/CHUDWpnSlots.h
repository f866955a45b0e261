#pragma once

#include <optional>

#include "cl/hud/CHUDElement.h"
#include "engine/TWeaponId.h"
#include "engine/Texture.h"

/// A row with one slot for each group of weapons, from its position to the right. It is visible while the player
/// chooses a weapon, and remembers the current slot in between.
class CHUDWpnSlots final : public CHUDElement {
public:
    static constexpr ElementType kType = ElementType::WeaponSlots;
    static constexpr int kSlotCount = 5;
    static constexpr int kNoSlot = -1;

    CHUDWpnSlots() : CHUDElement(kType) {}
    static std::unique_ptr<ElementDesc> MakeDesc();

    void Load(const ElementDesc& desc) override;
    void Draw() override;
    XVec2 GetSize() const override;

    /// kNoSlot for a group of the item database that has none.
    static int GroupToSlot(int32_t group) { return group >= 1 && group <= kSlotCount ? group - 1 : kNoSlot; }
    void ClearSlots() { m_slotWeapons = {}; }
    void SetSlotWeapon(int slot, TWeaponId weapon) { m_slotWeapons[static_cast<size_t>(slot)] = weapon; }
    TWeaponId GetSlotWeapon(int slot) const { return m_slotWeapons[static_cast<size_t>(slot)]; }

    int GetCurrentSlot() const { return m_current; }
    /// Picking an empty slot keeps the choice, or moves it on when its own slot has become empty.
    void SetCurrentSlot(int slot);
    // The nearest slot that is not empty, going round; kNoSlot when all are.
    int NextSlot(int from) const { return FindFilledSlot(from == kNoSlot ? 0 : from, 1); }
    int PrevSlot(int from) const { return FindFilledSlot(from == kNoSlot ? kSlotCount - 1 : from, kSlotCount - 1); }

private:
    struct Desc;
    struct Layout {
        float space = 8.0f;
        XVec2 activeSize = {150.0f, 100.0f};
        XVec2 inactiveSize = {100.0f, 100.0f};
    };

    TextureHandle GetWeaponPicture(TWeaponId weapon) const;
    /// By the picture of the slot's weapon, looked up now, so that a slot is empty from the load on. A picture kept
    /// from before the empty picture was loaded would make every slot count as filled until the first refresh, and
    /// let an empty one be chosen and taken.
    bool IsSlotEmpty(int slot) const { return GetWeaponPicture(GetSlotWeapon(slot)) == m_emptyPicture; }
    int FindFilledSlot(int from, int step) const;

    Layout m_layout;
    int m_current = kNoSlot;
    std::array<TWeaponId, kSlotCount> m_slotWeapons = {};
    Texture m_emptyPicture;
    /// By weapon; nothing for one that the slots do not show.
    std::array<std::optional<Texture>, kWeaponCount> m_weaponPictures;
};
