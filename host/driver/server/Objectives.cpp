/*
 * Keeps no state of its own: the list and the done mask live in two console variables, which each
 * step reads afresh. Begin and Accomplish write the mask before they call SendTask, because
 * SendTask reads it back to choose what to send. Transfer sends no message.
 */
#include "host/driver/server/Objectives.h"

#include "engine/CVarsContainer.h"
#include "host/services/Services.h"
#include "host/services/game/GameSide.h"

namespace host {
namespace {

constexpr const char* kList = "game_objectives";
constexpr const char* kDone = "game_objectives_acmpl";
/// The bits of the done mask.
constexpr int32_t kMostObjectives = 32;

}  // namespace

void Objectives::Begin(const std::string& keys) {
    m_Services.cvars.SetString(kList, keys.c_str());
    m_Services.cvars.SetInt(kDone, 0);
    SendTask();
}

void Objectives::Transfer(FieldIo io) {
    std::string keys = m_Services.cvars.GetString(kList);
    int32_t done = m_Services.cvars.GetInt(kDone);
    io("list", keys);
    io("done", done);
    m_Services.cvars.SetString(kList, keys.c_str());
    m_Services.cvars.SetInt(kDone, done);
}

std::string Objectives::Describe() {
    std::string line(kObjectivesLine);
    Transfer(FieldIo(line));
    return line;
}

// A player who stays in a trigger comes through here again and again; Accomplish drops what is
// already done, so the message is not repeated.
void Objectives::Check(const XBBox& player) {
    for (const auto& [number, entity] : m_Game.world.entities) {
        const int32_t objective = entity.trigger.objective;
        if (entity.type == EntityType::Trigger && objective >= 0 && entity.GetWorldBox().Intersects(player)) {
            Accomplish(objective);
        }
    }
}

void Objectives::Accomplish(int32_t objective) {
    const int32_t done = m_Services.cvars.GetInt(kDone);
    // Objective 3 has the bit 8. From 32 on there is no bit, and the call does nothing. A negative
    // number must not get here, which Check sees to.
    const int32_t bit = objective < kMostObjectives ? int32_t(1u << objective) : 0;
    if (bit == 0 || (done & bit) != 0) return;
    m_Services.cvars.SetInt(kDone, done | bit);
    SendTask();
}

void Objectives::SendTask() {
    const CVarsContainer keys(m_Services.cvars.GetString(kList));
    const int32_t done = m_Services.cvars.GetInt(kDone);
    for (int32_t objective = 0; objective < keys.GetCount() && objective < kMostObjectives; ++objective) {
        // With a mask of 5, objectives 0 and 2 are done and 1 is sent. When all are done, nothing
        // is.
        if ((done >> objective & 1) != 0) continue;
        m_Game.QueueEvent(
            {.code = EventCode::SlotMessage, .flags = ServerEventFlag::HasText, .text = keys[objective].GetString()});
        return;
    }
}

}  // namespace host
