#pragma once

#include <cstdint>
#include <memory>

#include "base/FxPool.h"
#include "cl/core/PoolSetting.h"
#include "cl/effects/EffectNode.h"
#include "cl/effects/EffectSounds.h"
#include "cl/effects/FlyBySound.h"
#include "cl/effects/FxCurve.h"
#include "cl/effects/kit/Assets.h"
#include "cl/effects/marks/Mark.h"
#include "cl/effects/screen/FilmLook.h"
#include "cl/effects/screen/LensFlare.h"
#include "cl/effects/screen/ScreenModes.h"
#include "cl/effects/screen/TintQueue.h"
#include "cl/effects/screen/UnderwaterView.h"
#include "cl/entity/IEntityEffects.h"

class CMedia;
class Credits;
class EffectTable;
class ElectricArcs;
class FlameStreams;
class Marks;
class ServerEventEffects;
class Weather;
struct NoiseField;
struct PlayerState;
struct SidePools;

/// The two walks over the effects in each frame. Both age them.
enum class EffectPass {
    BeforeScene,  ///< Updates and draws the living.
    AfterScene,   ///< Frees those that have ended.
};

/// A colour that covers the screen until the server takes it off. Other values show nothing.
enum class FlashKind : int32_t { None = 0, Clear = 1, Grey = 2 };

/// The owner of all visual effects: the nodes of the numbered types, the marks, the side systems and the looks of the
/// screen. Its pools get their sizes when it is made, and nothing allocates after that. It releases nothing of the
/// engine's when it goes.
class XCLFXManager final : public IEntityEffects {
public:
    XCLFXManager();
    XCLFXManager(const XCLFXManager&) = delete;
    XCLFXManager& operator=(const XCLFXManager&) = delete;
    ~XCLFXManager();

    // The frame, in this order: the first pass, the side systems, and after the scene the second pass and the overlay.
    void Update(EffectPass pass);
    void UpdateSubsystems();
    void DrawOverlay();
    /// Refuses a size of the effects' or the marks' pool that was set since the last frame and that memory cannot
    /// hold. The pools take their sizes at the next start.
    void WatchPoolSettings();

    // The level.
    /// Ends every effect at once. The entities may already be gone.
    void ClearPools();
    void Precache(EffectId type);
    void PrecacheAll();
    /// Loads what the effects of an event will need.
    void PrecacheForEvent(EventCode code);
    void PrecacheSounds() { m_Sounds.Precache(); }
    void StopLoopSounds() { m_Sounds.ReleaseLoops(); }
    /// Saves the effects, or replaces them by saved ones. The entities are loaded first.
    void Archive(CMedia& archive);

    // Events. False for a code that means nothing to the effects.
    bool OnServerEvent(const ServerEventRecord& event);
    bool OnEntityEvent(CClEnt* entity, EventCode code, int32_t param, EntityLife life) override;

    // Effects.
    /// False when effects are off or the pool is full. With `unique`, an effect of this type and owner that already
    /// runs starts again from age 0 instead.
    bool SpawnEffect(EffectId type, EventCode code, const FxSpawnParams& params = {}, bool unique = false);
    void SpawnOwnedEffect(OwnedEffect type, CClEnt* owner) override;
    bool SpawnTracer(const XVec3& start, const XVec3& end, float width);
    /// Three puffs that rise along `extent`, whose length is their size.
    void SpawnSmokeBurst(const XVec3& origin, const XVec3& extent, EventCode code);
    static constexpr int32_t kAnyVariant = -1;
    /// The newest effect that this event started on the entity, or null.
    EffectNode* FindEffectByEvent(EventCode code, int32_t entity, int32_t variant = kAnyVariant);
    /// Leaves the entity's effects without an owner. One that is only deactivated keeps burning.
    void DetachEntity(const CClEnt* entity, EntityLife life);
    void ClearScreenDrops();
    FxPool<EffectNode>& GetEffects() { return m_Effects; }
    EffectTable& GetTypes() { return *m_pTypes; }

    // What entities show beside their effects.
    void StartTagTrail(CClEnt* entity, const char* texture, const char* tagA, const char* tagB, float span, int32_t id,
                       uint32_t color) override;
    void StopTagTrail(CClEnt* entity, int32_t id) override;
    void AttachModel(CClEnt* entity, const char* model, const char* tag, float lifetime, float fadeTime,
                     int32_t id) override;
    void DetachModel(CClEnt* entity, int32_t id) override;
    void QueueAllyIcon(int32_t entity) override;

    SidePools& GetSidePools() { return *m_pSidePools; }
    Weather& GetWeather() { return *m_pWeather; }
    Credits& GetCredits() { return *m_pCredits; }

    // Marks.
    void AddMark(const Mark& mark);
    const Marks& GetMarks() const { return *m_pMarks; }
    /// Looks for water or glass between two points, and gives the place on its visible surface.
    static bool TraceMarkSurface(const XVec3& from, const XVec3& to, XVec3& point, XVec3& normal);

    // The screen.
    void EnableScreenMode(ScreenModeSet modes) { m_ScreenModes.Enable(modes); }
    void DisableScreenMode(ScreenMode mode) { m_ScreenModes.Disable(mode); }
    ScreenModeSet GetScreenModes() const { return m_ScreenModes.Get(); }
    bool IsUnderwater() const { return m_Underwater.IsUnderwater(); }
    void DrawLensFlare(const XVec3& light, float intensity, float size) { m_LensFlare.Draw(light, intensity, size); }

    // What several types share.
    void PlayFlyBySound(const PlayerState& player, const XVec3& start, const XVec3& end);
    /// Lays this frame's particles of an instance, which may be null, along its path. A path that is too long for the
    /// spacing gets none.
    static void EmitAlongSegment(ISceneInstance* instance, const XVec3& from, const XVec3& to, float spacing);
    ElectricArcs& GetArcs() { return *m_pArcs; }
    FlameStreams& GetFlameStreams() { return *m_pFlameStreams; }
    const NoiseField& GetNoise() const { return *m_pNoise; }

    EffectSounds m_Sounds;
    TintQueue m_TintQueue;
    FxTexture m_hBlackTexture{"textures/system/sblack"};
    FxCurve m_FlameCurve;  ///< The size of a flame particle by its age.
    FlashKind m_nFlashKind = FlashKind::None;
    float m_fClock = 0.0f;      ///< The sum of all EffectFrameStep.
    float m_fVideoStep = 0.0f;  ///< The step of this frame while a video plays, which the video's effect sets.

private:
    void LoadResources();
    void PrecacheCommonTypes();

    void DrawMarks();
    void UpdateBrass();
    void UpdateEffects(EffectPass pass);
    void FreeEffect(EffectNode& node);
    void DrawTints();

    void SaveEffects(CMedia& archive);
    void LoadEffects(CMedia& archive);
    void RestoreEffect(const EffectNode& saved);
    void RestartFireEffects();

    CPoolSetting m_EffectsSetting;
    FxPool<EffectNode> m_Effects;
    std::unique_ptr<EffectTable> m_pTypes;
    /// Looks at memory once the effects have theirs.
    CPoolSetting m_MarksSetting;
    std::unique_ptr<Marks> m_pMarks;
    std::unique_ptr<ElectricArcs> m_pArcs;
    std::unique_ptr<FlameStreams> m_pFlameStreams;
    std::unique_ptr<ServerEventEffects> m_pServerEvents;
    std::unique_ptr<NoiseField> m_pNoise;
    std::unique_ptr<SidePools> m_pSidePools;
    std::unique_ptr<Weather> m_pWeather;
    std::unique_ptr<Credits> m_pCredits;

    ScreenModes m_ScreenModes{m_Sounds};
    FilmLook m_FilmLook;
    UnderwaterView m_Underwater;
    LensFlare m_LensFlare;
    FlyBySound m_FlyBy;
};

/// The one effects manager, for as long as it lives.
inline XCLFXManager* g_pCLFX = nullptr;
