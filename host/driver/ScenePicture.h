#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/XMatrix.h"
#include "host/driver/ScreenQuad.h"

namespace host {

class Scene;

/// A lit box.
struct Solid {
    XBBox box;
    XMatrix placement;
    uint32_t color = 0;
    /// The distance between the lines of its grid; 0 for none.
    float grid = 0.0f;
};

/// A run of ScenePicture::vertices that is drawn in one go, three to a triangle.
struct TriangleRun {
    std::string file;
    Blend blend = Blend::Alpha;
    size_t count = 0;
};

/// The 3D part of a frame as plain data, in the world's coordinates.
struct ScenePicture {
    /// False for a frame without a view of a level.
    bool isShown = false;
    XVec3 eye;
    XMatrix view;
    XMatrix projection;
    XMatrix weaponProjection;
    /// From 0 to 1: less while the eye is in a room whose light is out.
    float brightness = 1.0f;
    std::vector<LightRecord> lights;

    std::vector<Solid> solids;
    std::vector<Solid> translucentSolids;
    /// The first-person weapon, which lies over all else.
    std::vector<Solid> weapon;

    /// Marks, particles, batches and sprites, in the order in which they are blended.
    std::vector<MarkVertex> vertices;
    std::vector<TriangleRun> runs;
    std::vector<DrawnLine> lines;
};

using FileOfTexture = std::function<std::string(TextureHandle)>;

/// Describes the frame that the scene and the renderer have recorded, in the memory of the last one.
void ComposeScene(const Scene& scene, const DrawList& drawn, const FileOfTexture& fileOf, ScenePicture& picture);

}  // namespace host
