/*
 * Fits a flame system to a burning thing's box, by overall size or by emission volume and scale.
 */
#include "cl/effects/kit/Fire.h"

#include "engine/ISceneInstance.h"

void ScaleFlames(ISceneInstance& flames, const XVec3& box) {
    constexpr float kModelledDiagonal = 1700.0f;
    // A diagonal of 3400 gives size 2.
    flames.SetSize(box.Length() / kModelledDiagonal);
}

void SpreadFlames(ISceneInstance& flames, const XVec3& box, float stretch) {
    flames.SetEmitVolume(Scale(box, {0.001f, 0.002f, 0.001f}));
    flames.SetEmitScale({1.0f, 0.5f + stretch * box.y, 1.0f});
}
