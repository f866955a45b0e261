// Each item that the player holds shows in the element that its description names, or else in the next free one of
// "item_slot_0", "item_slot_1" and so on.

#include "cl/hud/CHUD.h"
#include "cl/hud/ElementKinds.h"
#include "cl/hud/IHudWorld.h"
#include "cl/hud/elements/CHUDGameItem.h"
#include "engine/EngineInterface.h"
#include "engine/GameInterface.h"
#include "engine/IEngineSound.h"
#include "engine/IPlayerList.h"
#include "engine/PlayerState.h"

namespace {

/// Numbers above this are not looked for when the numbered slots are counted.
constexpr int kLastCountedSlot = 127;

const char* GetNumberedSlotName(int number) {
    return va("item_slot_%d", number);
}

/// Up to the first number that the script lacks.
int CountNumberedSlots() {
    int count = 0;
    while (count <= kLastCountedSlot && HUD()->FindElement(GetNumberedSlotName(count))) ++count;
    return count;
}

void PlayPickupSound(const ItemDescription& item) {
    const bool isNew = !g_pHudWorld->GetPreviousPlayerState().HasItem(item.ownedBit);
    if (isNew && item.pickupSound != kNoHandle) gm->pSound->PlayLocalSample(item.pickupSound);
}

/// A slot of another kind is named as the description names it, which a numbered slot's leaves empty.
void ShowItem(CHUDElement& slot, const ItemDescription& item) {
    slot.SetVisible(true);
    auto* gameItem = ElementCast<CHUDGameItem>(&slot);
    if (!gameItem) {
        gm->DPrintf("invalid item slot \"%s\", type %d, but must be %s", item.slotName.c_str(),
                    static_cast<int>(slot.GetType()), GetElementKind(ElementType::GameItem).scriptWord);
        return;
    }
    const bool alternate = item.hasAlternate && item.alternatePicture != kNoHandle &&
                           g_pHudWorld->GetPlayerState().HasItem(item.alternateBit);
    gameItem->SetPicture(alternate ? item.alternatePicture : item.picture);
}

void FillFixedSlot(const ItemDescription& item, bool held) {
    CHUDElement* slot = HUD()->FindElement(item.slotName);
    if (!slot) {
        gm->DPrintf("can't find fixed items slot \"%s\"", item.slotName.c_str());
    } else if (held) {
        ShowItem(*slot, item);
    } else {
        slot->SetVisible(false);
    }
}

/// False when the script has no slot of that number.
bool FillNumberedSlot(int number, const ItemDescription& item) {
    const char* name = GetNumberedSlotName(number);
    CHUDElement* slot = HUD()->FindElement(name);
    if (slot) {
        ShowItem(*slot, item);
    } else {
        gm->DPrintf("can't find slot \"%s\"", name);
    }
    return slot != nullptr;
}

/// Returns how many numbered slots the items have taken.
int FillSlots(IPlayerList& items) {
    int used = 0;
    for (int32_t index = 0; index < items.GetItemCount(); ++index) {
        const ItemDescription& item = items.GetItem(index);
        const bool held = g_pHudWorld->GetPlayerState().HasItem(item.ownedBit);
        if (held) PlayPickupSound(item);

        if (!item.slotName.IsEmpty()) {
            FillFixedSlot(item, held);
        } else if (held && FillNumberedSlot(used, item)) {
            ++used;
        }
    }
    return used;
}

}  // namespace

void CHUD::UpdateItemSlots() {
    const int slots = CountNumberedSlots();
    if (slots == 0) {
        gm->DPrintf("can't find any valid item slots");
        return;
    }
    IPlayerList* items = gm->GetGameInterface()->pPlayerList;
    const int used = items && g_pHudWorld ? FillSlots(*items) : 0;
    for (int number = used; number < slots; ++number) FindElement(GetNumberedSlotName(number))->SetVisible(false);
}
