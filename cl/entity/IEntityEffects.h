#pragma once

#include <cstdint>

#include "engine/EventCode.h"

class CClEnt;

/// What has become of an entity, told to the effects with EventCode::None. Every other event comes with Active.
enum class EntityLife : int32_t { Active = 0, Removed = 1, Deactivated = 2 };

/// The effect types that entities start on themselves. The values are those of the effects' own table.
enum class OwnedEffect : int32_t { TagEditor = 7, Flame = 51 };

/// What entities ask of the effects manager, which stands above them.
class IEntityEffects {
public:
    /// False when the event means nothing to the effects.
    virtual bool OnEntityEvent(CClEnt* entity, EventCode code, int32_t param, EntityLife life) = 0;
    /// Starts an effect with EventCode::None and no parameter but its owner, beside any that already runs.
    virtual void SpawnOwnedEffect(OwnedEffect type, CClEnt* owner) = 0;

    /// Sweeps a band between two tags, which reaches `span` seconds back.
    virtual void StartTagTrail(CClEnt* entity, const char* texture, const char* tagA, const char* tagB, float span,
                               int32_t id, uint32_t color) = 0;
    /// Lets the entity's trail of that id fade out.
    virtual void StopTagTrail(CClEnt* entity, int32_t id) = 0;

    /// Hangs a model on a tag for `lifetime` seconds, of which it emits for the first `fadeTime`.
    virtual void AttachModel(CClEnt* entity, const char* model, const char* tag, float lifetime, float fadeTime,
                             int32_t id) = 0;
    virtual void DetachModel(CClEnt* entity, int32_t id) = 0;

    /// Asks for an icon over the entity in this frame. Dropped when the queue is full.
    virtual void QueueAllyIcon(int32_t entity) = 0;

protected:
    ~IEntityEffects() = default;
};

/// The effects manager sets this for as long as it lives. While it is null, entities go without effects.
inline IEntityEffects* g_pEntityEffects = nullptr;
