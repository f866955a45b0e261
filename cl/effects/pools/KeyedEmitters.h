#pragma once

#include "base/FxPool.h"
#include "base/XVec3.h"
#include "cl/effects/kit/Assets.h"
#include "engine/WorldLimits.h"

class CMedia;

/// A whirling storm that throws debris, for as long as the server keeps repeating its event.
struct KeyedEmitter {
    void Init(int32_t key, ModelHandle model);
    void Touch(const XVec3& origin, float radius);
    /// False when its last particle has died.
    bool Update();
    void BeginFade();
    void Release();

    int32_t m_nKey = kNoEntity;  ///< The event's entity number, given up when the fade begins.
    XVec3 m_vOrigin;
    float m_fRadius = 0.0f;
    float m_fIdleTime = 0.0f;
    float m_fFadeTime = -1.0f;  ///< Negative until the fade begins.
    float m_fSpawnTimer = 0.1f;
    InstanceHandle m_hInstance = kNoHandle;
    ChannelHandle m_hChannel = kNoChannel;
};

/// The storms of a level. They are saved with the game.
class KeyedEmitters {
public:
    void Precache() { m_Model.Precache(); }
    /// Moves the storm of that key, or starts one.
    void TouchKeyedEmitter(int32_t key, const XVec3& origin, float radius);
    void UpdateKeyedEmitters();
    void Clear();
    /// Loading adds to the pool.
    void Archive(CMedia& archive);

private:
    KeyedEmitter* Find(int32_t key);
    void Free(KeyedEmitter& emitter);

    FxPool<KeyedEmitter> m_Pool{32};
    FxModel m_Model{"mifs/sfx/storm_fx.mif"};
};
