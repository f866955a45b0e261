#include "host/driver/server/EntityFeed.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/CClEntBase.h"
#include "engine/CClEntManagerBase.h"
#include "host/services/game/GameSide.h"

namespace host {
namespace {

constexpr float kUpdateInterval = 0.1f;
/// The sum of five frames of 20 ms must count as a whole interval.
constexpr float kRounding = 1e-4f;
/// The way that one cycle of the walk covers.
constexpr float kStride = 1500.0f;

void WalkOn(WorldEntity& entity) {
    EntityState& state = entity.state;
    const float step = entity.speed * kUpdateInterval;
    XVec3 way = entity.walkTo - state.origin;
    // Between the far ends of a float's range the way is longer than a float holds, and far longer than a step: its
    // half, shortened, points it.
    const bool isBeyondFloat = !std::isfinite(way.x) || !std::isfinite(way.y) || !std::isfinite(way.z);
    if (isBeyondFloat) {
        const XVec3 half = entity.walkTo * 0.5f - state.origin * 0.5f;
        way = half * (1.0f / std::max({std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)}));
    }
    if (!isBeyondFloat && way.Length() <= step) {
        state.origin = entity.walkTo;
        std::swap(entity.walkFrom, entity.walkTo);
    } else {
        state.origin += way.Normalized() * step;
        state.angles = way.ToEuler();
    }
    state.channel0.time = std::fmod(state.channel0.time + step / kStride, 1.0f);
}

void WriteState(CClEntBase& copy, const WorldEntity& entity) {
    copy.previous = copy.current;
    copy.hostState = copy.current = entity.state;
    ++copy.stateStamp;
    entity.active ? copy.Activate() : copy.Deactivate();
    copy.OnStateReceived(0, nullptr);
}

}  // namespace

void EntityFeed::Advance(float seconds) {
    const bool haveArrived = SendArrivals();
    m_fSinceUpdate += seconds;
    if (m_fSinceUpdate + kRounding >= kUpdateInterval) {
        m_fSinceUpdate = Clamp(m_fSinceUpdate - kUpdateInterval, 0.0f, kUpdateInterval);
        MoveEntities();
        SendStates();
    } else if (seconds <= 0.0f) {
        // What a tool changes in a paused game shows all the same.
        SendStates();
    } else if (haveArrived) {
        m_Client.PrepareUpdate();
    }
    m_Client.SetLerpFactor(m_fSinceUpdate / kUpdateInterval);
}

bool EntityFeed::SendArrivals() {
    bool changed = false;
    for (auto sent = m_Sent.begin(); sent != m_Sent.end();) {
        const WorldEntity* entity = m_Game.world.FindEntityById(sent->first);
        if (entity && entity->uid == sent->second) {
            ++sent;
            continue;
        }
        m_Client.RemoveEntity(sent->first);
        sent = m_Sent.erase(sent);
        changed = true;
    }
    for (const auto& [number, entity] : m_Game.world.entities) {
        if (!m_Sent.try_emplace(number, entity.uid).second) continue;
        if (CClEntBase* copy = m_Client.CreateEntity(number)) {
            copy->current = entity.state;
            WriteState(*copy, entity);
            m_Client.AdvanceEntityState(number);
        }
        changed = true;
    }
    return changed;
}

void EntityFeed::SendStates() {
    SendArrivals();
    for (const auto& [number, entity] : m_Game.world.entities) {
        if (CClEntBase* copy = m_Client.GetEntity(number)) WriteState(*copy, entity);
    }
    m_Client.PrepareUpdate();
}

void EntityFeed::MoveEntities() {
    for (auto& [number, entity] : m_Game.world.entities) {
        if (entity.speed <= 0.0f || !entity.active) continue;
        WalkOn(entity);
        entity.state.room = m_Game.scene.level.RoomAt(entity.state.origin);
    }
}

}  // namespace host
