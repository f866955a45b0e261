/*
 * Sends each new mark to the level or to an entity, going by its event or, without one, by a
 * trace. Marks on the level find their surface at once in Add, whereas marks on entities only
 * queue there and are projected in Draw. Draw must therefore run once the frame's models are in
 * the scene.
 */
#include "cl/effects/marks/Marks.h"

#include "cl/core/Variables.h"
#include "cl/effects/kit/Assets.h"
#include "cl/effects/kit/World.h"
#include "engine/ServerEventRecord.h"

namespace {

// clang-format off
constexpr const char* kTextureNames[] = {
    "ablood01", "ablood02", "ablood03",
    "blood_mrk", "blood_mrk2", "blood_mrk3", "blood_mrk4", "blood_mrk5",
    "blood_mrk6", "blood_mrk7", "blood_mrk8", "blood_mrk9", "blood_mrk10",
    "blood01", "blood03", "blood05", "blood05a", "blood05b", "blood07", "blood07a", "blood07b",
    "blood09", "blood10", "blood11", "blood11b", "blood12", "blood12a", "blood12b",
    "bullet_concrete_mrk1", "bullet_concrete_mrk2", "bullet_concrete_mrk3",
    "bullet_kafel_mrk1", "bullet_kafel_mrk2", "bullet_kafel_mrk3",
    "bullet_metal_mrk", "bullet_metal_mrk2", "bullet_metal_mrk3",
    "bullet_mrk", "bullet_wood_mrk1",
    "etracer", "explosion", "tracer", "tracer2", "water_spray",
};
// clang-format on

bool IsEntityInTheWay(const Mark& mark) {
    // The same stretch on which WorldMarks::Add looks for its surface, so both judge the same
    // line.
    const XVec3 start = mark.position - mark.ray;
    const XVec3 end = mark.position + mark.ray;
    return g_pEffectWorld->Trace(FindPlayerEntity(), start, end, {}, TraceMask::Solid).entity != kNoEntity;
}

}  // namespace

void Marks::PrecacheTextures() {
    for (const char* name : kTextureNames) {
        XString path("textures/marks/");
        path.Append(name);
        LoadEffectTexture(path.c_str());
    }
}

void Marks::Add(const Mark& mark) {
    if (!cl_fx_enablemarks->intValue) return;

    // An event's flag settles the matter without a trace, unless the entity queue is full.
    const bool hitEntity = mark.event && mark.event->flags.Has(ServerEventFlag::HitEntity);
    const bool hitLevel = mark.event && !hitEntity;
    // When the queue is full, a mark for an entity falls through to the trace below: it is dropped
    // if an entity is in the way, and otherwise goes on the level.
    if (hitEntity && !m_Entities.IsFull()) {
        m_Entities.Queue(mark.event->entity, mark);
    } else if (hitLevel || !IsEntityInTheWay(mark)) {
        m_World.Add(mark);
    }
}

void Marks::Draw() {
    m_Entities.Resolve();
    m_World.Draw();
}

void Marks::Clear() {
    // This drops only the marks still waiting. Those already projected belong to their entities
    // and stay.
    m_Entities.Clear();
    m_World.Clear();
}
