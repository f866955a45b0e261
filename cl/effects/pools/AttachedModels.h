#pragma once

#include "base/FxPool.h"
#include "engine/ISceneInstance.h"

class CClEnt;
class CMedia;

/// A model that hangs on a tag of an entity for a while. Times are seconds of the engine's timer.
struct AttachedModel {
    CClEnt* m_pEntity = nullptr;
    InstanceHandle m_hInstance = kNoHandle;
    int32_t m_nTagIndex = kNoTag;
    float m_fStartTime = 0.0f;
    float m_fAge = 0.0f;
    float m_fLifetime = 0.0f;
    float m_fFadeTime = 0.0f;  ///< The age at which it stops emitting.
    int32_t m_nId = 0;
};

/// The models that scripts and animations have hung on entities. They are saved with the game.
class AttachedModels {
public:
    /// A model that already hangs on that tag only starts its age again.
    void AttachModel(CClEnt& entity, const char* modelName, const char* tagName, float lifetime, float fadeTime,
                     int32_t id);
    void DetachModel(const CClEnt* entity, int32_t id);
    void DetachEntity(const CClEnt* entity);
    void UpdateAttachedModels();
    void Clear();
    /// Loading adds to the pool.
    void Archive(CMedia& archive);

private:
    void Free(AttachedModel& model);

    FxPool<AttachedModel> m_Pool{128};
};
