/*
 * Keeps the weapon's field of view in proportion to the camera's.
 */
#include "cl/game/view/ViewState.h"

#include "cl/core/Variables.h"

void ViewState::SetLens(float fov) {
    m_Viewer.fov = fov;
    m_Viewer.hudFov = fov * cl_hudfov->floatValue;
    m_Viewer.farDistance = cl_farplane->floatValue;
}
