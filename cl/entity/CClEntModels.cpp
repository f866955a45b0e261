// The models that an entity puts into the scene: its own, the weapon in its hand and the items in its slots.

#include <algorithm>
#include <memory>

#include "cl/entity/CClEnt.h"
#include "cl/entity/ItemSlots.h"
#include "cl/entity/RagdollState.h"
#include "engine/EngineInterface.h"
#include "engine/GameInterface.h"
#include "engine/IEngineScene.h"
#include "engine/ItemDatabase.h"

namespace {

// Keeps the low 16 flags; any higher ones do not reach the scene.
constexpr RenderFlags kFlagsForScene = RenderFlags::FromBits(0xFFFF);
constexpr const char* kWeaponTag = "tag_weapon1";
constexpr const char* kItemTag = "attach";
constexpr int kLinkVectorsOfWeapon = 2;

}  // namespace

void CClEnt::FillRenderRecord(const CClEnt& entity, RenderEntityRecord& out) {
    const EntityState& state = entity.current;
    // Made anew in place: an assignment of a cleared record would clear one and copy its 340 bytes.
    std::construct_at(&out);
    out.handle = state.instance;
    out.renderId = entity.hostState.number;
    out.room = static_cast<uint16_t>(state.room);
    out.flags = state.renderFlags & kFlagsForScene;
    if (state.flags.Has(EntityFlag::Attached)) out.flags.Set(RenderFlag::Attached);

    // Place, angles, channels and rotations come from the entity's interpolated members, not from
    // the network state, so Lerp must have run for this frame.
    out.origin = entity.m_vOrigin;
    out.angles = entity.m_vAngles;
    out.channel0 = entity.m_Channels[0];
    out.channel1 = entity.m_Channels[1];
    std::ranges::copy(state.hostInts, out.hostInts);
    std::ranges::copy(entity.m_Rotations, out.rotations);
    if (out.flags.Has(RenderFlag::MotionVector)) out.velocity = entity.m_vVelocity;

    const RagdollState* ragdoll = entity.m_pRagdoll.get();
    // The record points into the entity's ragdoll, so the entity must outlive the use of the
    // record.
    out.ragdoll = entity.GetRagdollTags();
    // Must come after channel0 is copied above, which would overwrite both ragdoll fields.
    out.channel0.ragdollActive = ragdoll && ragdoll->HasRotations() ? ragdoll->valid : 0;
    if (ragdoll) out.channel0.ragdollRoot = ragdoll->root;
}

// Of the entity's own render flags only the highlight passes to what it carries.
RenderFlags CClEnt::GetAttachmentFlags() const {
    return (current.renderFlags & RenderFlag::Highlighted) | RenderFlag::Attached;
}

void CClEnt::AttachWeapon() {
    ItemDatabase* database = gm->GetGameInterface()->pItemDatabase;
    const int32_t weaponIndex = current.GetWeaponIndex();
    const ModelHandle model = database ? database->GetWeaponModel(weaponIndex) : kNoHandle;
    if (model == kNoHandle) return;

    const int32_t renderId = WeaponRenderId(GetNumber());
    // The weapon can be looked up by its id only once it is in the scene. The parent must have
    // been added before this call.
    gm->pScene->AddEntity(MakeAttachedRecord(model, renderId, GetAttachmentFlags()));
    ISceneInstance* parent = gm->pScene->GetModel(GetNumber());
    ISceneInstance* weapon = gm->pScene->GetModel(renderId);
    if (!parent) {
        gm->DPrintf("WARNING!!! Can't get ref model for entity model");
        return;
    }
    if (!weapon) {
        gm->DPrintf("WARNING!!! Can't get ref model for weapon, model name: %s", parent->GetName());
        return;
    }

    // The weapon has a block of its own that takes just the first two vectors from the entity's,
    // so clearing selfMaster leaves the entity's block alone.
    std::copy_n(m_LinkBlock.vectors, kLinkVectorsOfWeapon, m_WeaponLinkBlock.vectors);
    m_WeaponLinkBlock.selfMaster = false;
    // Takes the address of a member, which stays put because an entity cannot be copied and keeps
    // its address.
    weapon->SetLinkBlock(&m_WeaponLinkBlock);

    const char* hand = database->GetWeaponTag(weaponIndex);
    // Falls back to the common weapon tag when the database names no hand, or when the parent's
    // model lacks the tag it names.
    weapon->AttachTo(parent, kWeaponTag, hand && parent->FindTag(hand) != kNoTag ? hand : kWeaponTag);
}

void CClEnt::AttachItems() {
    for (int32_t slot = 0; slot < kItemSlotCount; ++slot) {
        if (current.HasItemInSlot(slot)) AttachItem(slot);
    }
}

void CClEnt::AttachItem(int32_t slot) {
    // The slots are read from the instance of the current state, while the item is attached to the
    // model drawn under the entity's number. The two are looked up separately, and either can be
    // absent.
    ISceneInstance* instance = gm->pScene->GetInstance(current.instance);
    if (!instance) return;
    const char* slotName = GetItemSlotName(slot);
    const char* item = instance->GetItemInSlot(slotName);
    if (!item) {
        gm->DPrintf("WARNING: Model '%s' has item attached to missing slot '%s'", instance->GetName(), slotName);
        return;
    }
    if (GetItemFlags(item).Has(SlotItemFlag::NotDrawn)) return;
    const ModelHandle model = GetItemModel(item);
    if (model == kNoHandle) return;

    ISceneInstance* parent = gm->pScene->GetModel(GetNumber());
    RenderFlags flags = GetAttachmentFlags();
    // An item takes over the near view from its parent's model, so both carry the same flag.
    if (parent) flags |= RenderFlags::FromBits(parent->GetModelFlags()) & RenderFlag::NearView;
    // The id is made from both entity and slot, so that the item just added can be found again
    // below.
    const int32_t renderId = ItemRenderId(GetNumber(), slot);
    gm->pScene->AddEntity(MakeAttachedRecord(model, renderId, flags));

    ISceneInstance* itemModel = gm->pScene->GetModel(renderId);
    if (!itemModel) {
        gm->DPrintf("WARNING!!! Can't get ref model for item %s, tech name: %s, model name: %s", slotName, item,
                    instance->GetName());
    } else if (parent) {
        // The slot's name doubles as the name of the tag on the parent.
        itemModel->AttachTo(parent, kItemTag, slotName);
    }
}
