#pragma once

#include <cstdint>
#include <memory>

#include "base/HeadingSlerp.h"
#include "base/RingQueue.h"
#include "base/XBBox.h"
#include "base/XEuler.h"
#include "base/XQuat.h"
#include "cl/entity/AttachedRecord.h"
#include "cl/entity/EntitySounds.h"
#include "cl/entity/IEntityEffects.h"
#include "engine/CClEntBase.h"
#include "engine/ModelLinkBlock.h"

struct CEvent;
class EntityMarkNode;
class IMarkRenderObject;
class ISceneInstance;
class RagdollState;
template <class T>
class FxPool;

using EntityMarkPool = FxPool<EntityMarkNode>;

/// The client's copy of an entity: the network states that the host writes, and what the client makes of them each
/// frame. It owns its ragdoll, marks and sound channels, and keeps its address for the whole level.
class CClEnt final : public CClEntBase {
public:
    static constexpr int kChannelCount = 2;

    CClEnt();
    explicit CClEnt(const CClEntBase& source);
    CClEnt(const CClEnt&) = delete;
    CClEnt& operator=(const CClEnt&) = delete;
    ~CClEnt();

    /// Does nothing while the game is paused.
    void Deactivate() override;
    void Activate() override;
    /// Unlike the base, leaves `previous` to the host.
    void OnStateReceived(int32_t size, const void* rawData) override;

    /// Restarts the interpolation from the current state.
    void AdvanceState();
    /// Lets go of sound, animation, effects, ragdoll and marks, when the entity leaves the game.
    void OnRemoved();

    int32_t GetNumber() const { return current.number; }
    bool IsLocalPlayer() const { return current.flags.Has(EntityFlag::LocalPlayer); }
    /// The instance of the current state, or null. Without a handle the scene is not asked; code that asks it whatever
    /// the handle calls `gm->pScene->GetInstance(current.instance)` itself.
    ISceneInstance* GetInstance() const;

    /// The box relative to the origin.
    XBBox GetLocalBounds() const;
    XBBox GetWorldBounds() const;
    float GetHeight() const { return current.box.Size().y; }
    /// Takes the box of a static world instance from the scene.
    void UpdateStaticBounds();

    /// Interpolates, then runs the animations' commands and the sounds. Once a frame for each listed entity.
    void Frame();
    void Lerp();

    void ExecuteAnimCommands();
    /// Runs an animation's command or an event from the host, and releases it.
    void ExecuteEvent(CEvent* event);

    // Drawing. Weapon and items go into the scene after the entity's own model.
    static void FillRenderRecord(const CClEnt& entity, RenderEntityRecord& out);
    void AttachWeapon();
    void AttachItems();

    /// An empty mark for the caller to fill, at the cost of the oldest if need be. Null when marks are turned off.
    EntityMarkNode* AllocMark();
    /// Hands the marks to the scene or, without `submit`, notes that they have changed.
    void UpdateMarks(bool submit);
    void ReleaseMarks();
    /// Releases the marks of an entity that is far away and has long been idle.
    void ReleaseMarksIfFar();
    /// The first pool of a run settles the capacity of all, and the debug texture is loaded once; the client's shutdown
    /// ends the run.
    static void ForgetMarkChoices();
    /// Once the capacity is settled, refuses a count set since that memory could not hold at the next start.
    static void WatchMarkSetting();

    /// Starts the flamethrower's flame, unless it has only just done so.
    void SpawnRateLimitedEffect();

    /// Reads ragdoll poses and overlay animations. A bad record gives a message and ends the reading.
    void ReadRawData(int32_t size, const void* data);
    void ResetRagdoll();
    /// Null when the entity has never had a ragdoll.
    const RagdollTags* GetRagdollTags() const;

    /// Plays a sample once, by the rule of its slot; see EntitySounds.h.
    void PlaySound(int32_t slot, SampleHandle sample);
    void ReleaseSoundSlot(int32_t slot);
    /// Moves the playing sounds along with the entity, and frees the slots of those that have ended.
    void ProcessLocalEffects();
    /// How loud a weapon sound of this entity is for the listener, to rank it among others.
    int32_t GetSoundLoudness(SampleHandle sample) const;

    // The looping sound, which the game object drives.
    /// The new channel, or -1 when the entity has no loop.
    ChannelHandle CreateLoopChannel();
    void ReleaseLoopChannel();
    void StartLoopSound();
    void StopLoopSound();
    void StartLoopFade(float volume);
    bool IsLoopFading() const;
    float GetLoopVolume() const;

    // The entity as it is in this frame, between its two states.
    XVec3 m_vOrigin{};
    XEuler m_vAngles{};
    AnimChannelState m_Channels[kChannelCount];
    XQuat m_Rotations[2] = {kUnusedRotation, kUnusedRotation};
    XVec3 m_vVelocity{};  ///< For motion blur: as long as its projection on the view plane.

    ModelLinkBlock m_LinkBlock = ModelLinkBlock::ForEntityModel();
    SoundSlot m_SoundSlots[kSoundSlotCount];
    LoopSound m_Loop;

private:
    static constexpr int kWeaponSoundQueueSize = 64;

    bool HasSecondChannel() const { return current.flags.Has(EntityFlag::SecondChannel); }
    int GetUsedChannelCount() const { return HasSecondChannel() ? 2 : 1; }
    void JumpToCurrentPlace();
    void NotifyEffects(EntityLife life);

    void SnapToCurrentState(float t);
    void InterpolateStates(float t);
    XVec3 InterpolateOrigin(float t) const;
    void InterpolateRotations(float t);
    void TrackMotion();

    void ExecuteChannelCommands(ISceneInstance& instance, int channel);
    void ExecuteAttachModel(const CEvent& event);
    void DetachModelsOnAnimChange(int channel);

    void AttachItem(int32_t slot);
    RenderFlags GetAttachmentFlags() const;

    bool ClearSlotFor(int32_t slot, SampleHandle sample);
    void PlayOwnWeaponSound(SampleHandle sample);
    void UpdateSoundSlot(SoundSlot& slot);
    void MuffleSound(const SoundSlot& slot) const;

    HeadingSlerp m_HeadingSlerp;                     ///< Which m_vAngles comes from between the two states.
    AnimChannelState m_LastChannels[kChannelCount];  ///< m_Channels of the frame before.
    bool m_bAttachmentsReleased[kChannelCount] = {};
    ModelLinkBlock m_WeaponLinkBlock;
    XBBox m_AbsoluteBox{};  ///< Of a static world instance.
    float m_fLastFrameTime = 0.0f;
    float m_fLastEffectTime = 0.0f;

    std::unique_ptr<RagdollState> m_pRagdoll;
    std::unique_ptr<EntityMarkPool> m_pMarks;
    IMarkRenderObject* m_pMarkRenderObject = nullptr;
    bool m_bMarksChanged = false;
    RingQueue<ChannelHandle, kWeaponSoundQueueSize> m_WeaponSounds;  ///< The local player's shots that still ring.
};
