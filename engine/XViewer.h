#pragma once

#include <cstddef>
#include <cstdint>

#include "base/XEuler.h"
#include "base/XMatrix.h"
#include "base/XVec3.h"

// The module exports both classes, so that a host can make and copy them with the module's own layout. That is why
// their constructors and assignments are not inline. The constructors leave what belongs to the engine as it was: the
// frustum, the angles and the last two matrices, which the engine or the viewer code write before anyone reads them.

/// The engine's frustum data, which the client only carries.
class [[gnu::visibility("default")]] XFrustum {
public:
    XFrustum();
    XFrustum(const XFrustum& other);
    XFrustum& operator=(const XFrustum& other);

    uint32_t words[28];
};

/// The camera that the client fills every frame and hands to the scene. Angles are in degrees.
class [[gnu::visibility("default")]] XViewer {
public:
    XViewer();
    XViewer(const XViewer& other);
    XViewer& operator=(const XViewer& other);

    int GetClassID() const;

    int32_t header = 0;
    XFrustum frustum;
    /// The room that the eye is in.
    int32_t room = 0;
    /// Whether `angles` has been written; if not, `lookAt` gives the direction.
    bool anglesSet = false;
    XVec3 origin{};
    XVec3 lookAt{1.0f, 0.0f, 0.0f};
    union {
        /// Valid once `anglesSet` is.
        XEuler angles;
    };
    float roll = 0.0f;
    float fov = 90.0f;
    /// The field of view of the first-person weapon.
    float hudFov = 90.0f;
    /// Width to height.
    float aspect = 1.3333334f;
    float nearDistance = 150.1f;
    float farDistance = 50000.0f;
    alignas(16) XMatrix view;
    XMatrix projection;
    union {
        /// For the engine's own use.
        XMatrix engineMatrices[2];
    };
};

static_assert(sizeof(XFrustum) == 112);
static_assert(offsetof(XViewer, view) == 192 && sizeof(XViewer) == 448 && alignof(XViewer) == 16);
