/*
 * Draws a badge for each queued entity that still exists. Popping empties the queue, so an entity
 * must be queued again for every frame.
 */
#include "cl/effects/pools/AllyIcons.h"

#include "cl/effects/EffectKit.h"

namespace {

constexpr uint32_t kIconColor = 0xff808080;
constexpr float kHeadroom = 300.0f;

XVec3 IconPosition(const CClEnt& entity) {
    // A model's own tag wins. Otherwise a box whose top is at 180 puts the badge at 480.
    if (const auto tag = FindTagMatrix(entity, "tag_ally_icon")) return tag->GetTranslation();

    const XBBox box = entity.GetWorldBounds();
    const XVec3 centre = box.Centre();
    return {centre.x, box.max.y + kHeadroom, centre.z};
}

}  // namespace

void AllyIcons::DrawAllyIcons() {
    while (const auto number = m_AllyQueue.Pop()) {
        const CClEnt* entity = g_pEffectWorld->FindEntity(*number);
        if (entity) DrawGlow(m_hAllyTexture, IconPosition(*entity), cl_allyiconsize->floatValue, kIconColor);
    }
}
