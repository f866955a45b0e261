#pragma once

#include <optional>

#include "base/RingQueue.h"
#include "base/XEuler.h"
#include "base/XVec3.h"
#include "cl/effects/kit/Assets.h"
#include "engine/EventCode.h"

class CClEnt;

struct BrassRequest {
    int32_t entity = 0;
    XVec3 velocity;
    EventCode type = EventCode::EjectShell;  ///< The event that asked for it.
};

/// A spent case as it leaves the weapon. Whoever takes it moves it from there, and deletes its instance.
struct BrassShell {
    static constexpr float kLifetime = 5.2f;

    InstanceHandle instance = kNoHandle;
    XVec3 origin;
    XVec3 velocity;
    XEuler angles;
};

/// The cases to be thrown in this frame. They wait until the weapons are in the scene, for the sake of their tags.
class BrassQueue {
public:
    void Precache() { PrecacheAssets(m_Pistol, m_MachineGun, m_Shotgun); }
    /// Dropped when the queue is full.
    void Queue(const BrassRequest& request) { m_Requests.Push(request); }
    /// Makes the case of the oldest request whose entity still exists; none when the queue is empty.
    std::optional<BrassShell> ThrowNext();
    void Clear() { m_Requests.Clear(); }

private:
    BrassShell Throw(const BrassRequest& request, const CClEnt& entity) const;
    ModelHandle ModelOf(EventCode type) const;

    RingQueue<BrassRequest, 32> m_Requests;
    FxModel m_Pistol{"mifs/sfx/sfx_wpn_brass_pistol.mif"};
    FxModel m_MachineGun{"mifs/sfx/sfx_wpn_brass_mgun.mif"};
    FxModel m_Shotgun{"mifs/sfx/sfx_wpn_brass_shotgun.mif"};
};
