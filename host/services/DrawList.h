#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/XBBox.h"
#include "base/XEuler.h"
#include "engine/Draw.h"

namespace host {

/// A quad as the renderer received it; Quad describes the fields.
struct DrawnQuad {
    float Left() const { return centre.x - size.x / 2; }
    float Top() const { return centre.y - size.y / 2; }
    float Right() const { return centre.x + size.x / 2; }
    float Bottom() const { return centre.y + size.y / 2; }

    bool overlay = false;  ///< From DrawQuadOverlay, not DrawQuad.
    TextureHandle texture = kNoHandle;
    XVec2 centre;
    XVec2 size;
    uint32_t color = 0;
    float rotation = 0.0f;
    QuadFlags flags;
    TextureWindow window;
    float depth = 0.0f;
    float perspective = 1.0f;
    std::optional<uint32_t> rightColor;
};

struct DrawnSprite : Sprite {
    int32_t flags = 0;
    XVec2 textureScale;
};

struct DrawnLine {
    XVec3 from;
    XVec3 to;
    uint32_t color = 0;
};

struct DrawnBox {
    XBBox box;
    uint32_t color = 0;
    XVec3 origin;
    XEuler angles;
};

struct DrawnSphere {
    XVec3 centre;
    float radius = 0.0f;
    uint32_t color = 0;
};

/// All that one frame drew through the renderer, each kind in the order of the calls.
struct DrawList {
    /// Keeps the memory for the next frame.
    void Clear() {
        quads.clear();
        sprites.clear();
        lines.clear();
        boxes.clear();
        spheres.clear();
    }

    std::vector<DrawnQuad> quads;
    std::vector<DrawnSprite> sprites;
    std::vector<DrawnLine> lines;
    std::vector<DrawnBox> boxes;
    std::vector<DrawnSphere> spheres;
};

}  // namespace host
