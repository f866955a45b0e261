#pragma once

#include <optional>

#include "base/FxPool.h"
#include "cl/game/events/LocalEntity.h"

struct BrassShell;

/// The pool of local entities. When it is full, the oldest makes room.
class LocalEntities {
public:
    static constexpr int kCapacity = 1024;

    void InitLocalEntities() { m_Pool.Init(); }
    /// A blank record that lives from now on for that many seconds.
    LocalEntity& AllocLocalEntity(LocalEntityType type, const XVec3& position, float lifetime);
    /// Frees the oldest entity when the pool is full, so that the next one to be taken needs no room.
    void MakeRoom();
    void FreeLocalEntity(LocalEntity& entity);
    void ClearLocalEntities();
    void UpdateLocalEntities(const XVec3& eye);
    void Archive(CMedia& archive);
    const FxPool<LocalEntity>& GetActive() const { return m_Pool; }

    void SpawnBloodPuff(const XVec3& position, float size);
    /// Null while local entities are switched off.
    LocalEntity* SpawnPuff(LocalEntityType type, const XVec3& position, const char* texture, float size,
                           float lifetime);
    void SpawnShell(const BrassShell& thrown);
    void PlayShellBounce(const XVec3& position, float speedSquared);

private:
    FxPool<LocalEntity> m_Pool{kCapacity};
    const LocalEntity* m_pUpdating = nullptr;
    std::optional<uint32_t> m_nLastBounceMs;
};
