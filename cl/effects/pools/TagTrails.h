#pragma once

#include "base/FxPool.h"
#include "base/RingQueue.h"
#include "engine/ISceneInstance.h"

class CClEnt;

/// Where a trail's two tags were at one time.
struct TrailSample {
    XVec3 a;
    XVec3 b;
    float time = 0.0f;
};

/// The band that the line between two tags sweeps out, such as a blade's. Times are the client timer's.
struct TagTrail {
    void Update(float now);

    CClEnt* m_pEntity = nullptr;
    int32_t m_nId = 0;
    int32_t m_nTagA = kNoTag;
    int32_t m_nTagB = kNoTag;
    float m_fStartTime = 0.0f;
    float m_fSpan = 0.0f;  ///< How long a sample lasts, and the trail too unless it is started again.
    TextureHandle m_hTexture = kNoHandle;
    uint32_t m_nColor = 0xff7f7f7f;
    bool m_bModeTwo = false;  ///< It bends the picture.
    bool m_bStopped = false;
    TrailSample m_Head;
    RingQueue<TrailSample, 64> m_Samples;

private:
    void DropOldSamples(float tailTime);
    bool MoveHead(float now);
    void Draw(float now, bool isHeadSampled) const;
};

/// The trails behind entities' tags. They are not saved.
class TagTrails {
public:
    /// A trail that already runs under that id only has its time renewed. Null when the pool is full.
    TagTrail* StartTagTrail(CClEnt* entity, const char* texture, const char* tagA, const char* tagB, float span,
                            int32_t id, uint32_t color);
    /// The trail stays until its samples have drained.
    void StopTagTrail(const CClEnt* entity, int32_t id);
    void UpdateTagTrails();
    void DetachEntity(const CClEnt* entity);
    void Clear() { m_Pool.Init(); }

private:
    TagTrail* FindRunning(const CClEnt* entity, int32_t id);

    FxPool<TagTrail> m_Pool{128};
};
