#pragma once

#include <optional>

#include "host/driver/IFrontEnd.h"
#include "host/window/Gl.h"
#include "host/window/ScenePainter.h"
#include "host/window/Sdl.h"
#include "host/window/TextureCache.h"

namespace host {

/// Draws frames with OpenGL. It draws into a buffer of its own, so that the picture is the same with a
/// window and without one. It needs a current context, and what it creates goes with that context.
class Painter {
public:
    /// Keeps the picture of a file for as many frames as it goes undrawn.
    Painter(PaintQuality quality, int keptFrames);

    void Paint(const Frame& frame);

    /// Copies the last picture into the window's back buffer.
    void CopyToWindow(ScreenSize window) const;
    /// The last picture, as 24-bit RGB.
    SdlPtr<SDL_Surface> Read() const;
    /// The pictures of files that it holds as textures.
    size_t CountPictures() const { return m_Textures.CountPictures(); }

private:
    void Resize(ScreenSize size);
    void PaintQuads(const Frame& frame);
    void ApplyGamma(float gamma);

    PaintQuality m_Quality;
    TextureCache m_Textures;
    /// Made for the first frame that shows a level.
    std::optional<ScenePainter> m_Scene;
    ScreenSize m_Size;
    GLuint m_hFramebuffer = 0;
    GLuint m_hColor = 0;
    GLuint m_hCopy = 0;
    GLuint m_hGammaProgram = 0;
};

}  // namespace host
