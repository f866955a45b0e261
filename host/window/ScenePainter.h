#pragma once

#include <span>

#include "host/driver/PaintQuality.h"
#include "host/driver/ScenePicture.h"
#include "host/window/Gl.h"

namespace host {

class TextureCache;

void SetBlend(Blend blend);

/// What a quality costs: samples to the pixel (0 for one), the shadow map's side, and looks at it for a fragment.
struct PaintCost {
    int samples;
    int shadowMapSize;
    int shadowTaps;
};

/// Draws the 3D part of a frame. It needs a current context, and what it creates goes with that context.
class ScenePainter {
public:
    ScenePainter(TextureCache& textures, PaintQuality quality);

    /// Replaces the picture in a framebuffer of this size, which is bound afterwards.
    void Paint(const ScenePicture& picture, GLuint target, ScreenSize size);

private:
    void CastShadows(const ScenePicture& picture);
    void UseOwnBuffer(ScreenSize size);
    void PaintView(const ScenePicture& picture);
    void PaintSky(const ScenePicture& picture);
    void UseLighting(const ScenePicture& picture);
    void PaintSolids(std::span<const Solid> solids);
    void PaintTriangles(const ScenePicture& picture);

    PaintCost m_Cost;
    TextureCache& m_Textures;
    GLuint m_hSkyProgram;
    GLuint m_hSolidProgram;
    GLuint m_hShadowMap = 0;
    GLuint m_hShadowBuffer = 0;
    /// The view is drawn with several samples to the pixel, which the interface must not be.
    GLuint m_hViewBuffer = 0;
    GLuint m_hColor = 0;
    GLuint m_hDepth = 0;
    ScreenSize m_Size;
    XMatrix m_ToShadowMap;
    std::vector<XVec3> m_Corners;
};

}  // namespace host
