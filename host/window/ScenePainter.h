#pragma once

#include <span>

#include "host/driver/ScenePicture.h"
#include "host/window/Gl.h"

namespace host {

class TextureCache;

void SetBlend(Blend blend);

/// Draws the 3D part of a frame. It needs a current context, and what it creates goes with that context.
class ScenePainter {
public:
    explicit ScenePainter(TextureCache& textures);

    /// Draws the sun's view into a buffer of its own, which stays bound.
    void CastShadows(const ScenePicture& picture);
    /// Draws into the bound buffer, whose depth is clear.
    void Paint(const ScenePicture& picture);

private:
    void PaintSky(const ScenePicture& picture);
    void UseLighting(const ScenePicture& picture);
    void PaintSolids(std::span<const Solid> solids);
    void PaintTriangles(const ScenePicture& picture);

    TextureCache& m_Textures;
    GLuint m_hSkyProgram;
    GLuint m_hSolidProgram;
    GLuint m_hShadowMap = 0;
    GLuint m_hShadowBuffer = 0;
    XMatrix m_ToShadowMap;
    std::vector<XVec3> m_Corners;
};

}  // namespace host
