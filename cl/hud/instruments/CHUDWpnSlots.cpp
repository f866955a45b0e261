/*
 * Draws a row of weapon slots from left to right, the current one in its own size. Load gathers
 * the pictures once for the weapons that the item database marks as selectable, and Draw then only
 * looks them up by the weapon in each slot. The current slot decides both the drawn sizes and the
 * result of GetSize, so the two must use the same layout rules.
 */
#include "cl/hud/instruments/CHUDWpnSlots.h"

#include "base/Format.h"
#include "cl/hud/ElementDesc.h"
#include "cl/hud/WeaponNames.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"
#include "engine/GameInterface.h"
#include "engine/ItemDatabase.h"

namespace {

bool HasSlotPicture(TWeaponId weapon) {
    ItemDatabase* items = gm->GetGameInterface()->pItemDatabase;
    // Without a database or a record the weapon counts as having no picture.
    const ItemRecord* record = items ? items->GetItem(weapon) : nullptr;
    return record && record->flags.Has(ItemRecordFlag::Selectable) && !record->flags.Has(ItemRecordFlag::NoSlotPicture);
}

}  // namespace

struct CHUDWpnSlots::Desc final : ElementDesc {
    Desc() : ElementDesc(kType) {}

    void AddOwnKeywords(StructTable& table) override {
        table.Optional("space", layout.space);
        table.Optional("active_width", layout.activeSize.x);
        table.Optional("active_height", layout.activeSize.y);
        table.Optional("inactive_width", layout.inactiveSize.x);
        table.Optional("inactive_height", layout.inactiveSize.y);
    }

    Layout layout;
};

std::unique_ptr<ElementDesc> CHUDWpnSlots::MakeDesc() {
    return std::make_unique<Desc>();
}

void CHUDWpnSlots::Load(const ElementDesc& desc) {
    CHUDElement::Load(desc);
    const auto& own = static_cast<const Desc&>(desc);
    m_layout = own.layout;
    m_emptyPicture.Load("textures/ui/wpn_slots/empty");
    // Id 0 is passed over, so its entry stays empty and shows the picture of an empty slot, as
    // does each weapon skipped below.
    for (size_t id = 1; id < m_weaponPictures.size(); ++id) {
        const auto weapon = static_cast<TWeaponId>(id);
        if (!HasSlotPicture(weapon)) continue;
        m_weaponPictures[id].emplace(va("%s/%s", "textures/ui/wpn_slots", GetWeaponName(weapon)));
    }
}

TextureHandle CHUDWpnSlots::GetWeaponPicture(TWeaponId weapon) const {
    // The id is used as an index without a check, so it must lie within the array.
    const std::optional<Texture>& picture = m_weaponPictures[static_cast<size_t>(weapon)];
    return picture ? picture->Handle() : m_emptyPicture.Handle();
}

// A number out of range deselects. Choosing an empty slot keeps the current one if that is still
// filled; if it has become empty too, the choice moves on to what NextSlot gives. With nothing
// selected, an empty slot changes nothing.
void CHUDWpnSlots::SetCurrentSlot(int slot) {
    if (slot < 0 || slot >= kSlotCount) {
        m_current = kNoSlot;
    } else if (!IsSlotEmpty(slot)) {
        m_current = slot;
    } else if (m_current != kNoSlot && IsSlotEmpty(m_current)) {
        m_current = NextSlot(m_current);
    }
}

int CHUDWpnSlots::FindFilledSlot(int from, int step) const {
    for (int steps = 1; steps <= kSlotCount; ++steps) {
        // The remainder of a negative number is negative in C++, so the sum must not fall below 0.
        // Were there 5 slots, a step of 4 would walk backwards: from 0 it tries 4, 3, 2, 1 and at
        // last 0 itself.
        const int slot = (from + steps * step) % kSlotCount;
        if (!IsSlotEmpty(slot)) return slot;
    }
    return kNoSlot;
}

XVec2 CHUDWpnSlots::GetSize() const {
    // Summed in this order, to the last bit.
    const float gaps = (kSlotCount - 1) * m_layout.space;
    const XVec2 others = m_layout.inactiveSize;
    if (m_current == kNoSlot) return {gaps + kSlotCount * others.x, others.y};
    const XVec2 active = m_layout.activeSize;
    // One slot is active and the rest are not. For 5 slots, a space of 4 and widths of 20 and 10,
    // that is 16 + 20 + 40 = 76.
    return {gaps + active.x + (kSlotCount - 1) * others.x, Max(active.y, others.y)};
}

void CHUDWpnSlots::Draw() {
    if (!IsVisible()) return;

    XVec2 corner = GetPosition();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const XVec2 size = slot == m_current ? m_layout.activeSize : m_layout.inactiveSize;
        // Overlays are placed by their centre, so half the size is added to the corner. This lines
        // up the top edges of large and small slots.
        DrawOverlay({.texture = GetWeaponPicture(GetSlotWeapon(slot)), .centre = corner + size / 2, .size = size});
        corner.x += size.x + m_layout.space;
    }
}
