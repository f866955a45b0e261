/*
 * Draws a frame into an offscreen framebuffer in layers: the background, the 3D scene if it is
 * shown, the flat quads, and last the gamma correction over all of that. Paint has to run first;
 * CopyToWindow and Read then take the finished picture from the framebuffer that Paint left bound
 * for reading. The steps share OpenGL's global state, so their order matters: ApplyGamma, for one,
 * draws with the pixel coordinates that PaintQuads set up.
 */
#include "host/window/Painter.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "host/window/Shader.h"

namespace host {
namespace {

constexpr uint32_t kBackground = 0xff0e141b;
// Caps the exponent in ApplyGamma at 1 / 0.1 = 10 and keeps a gamma of 0 from dividing by zero.
constexpr float kLeastGamma = 0.1f;

// gl_FragCoord lies at pixel centres, so dividing by the size hits the centre of the matching
// texel in a copy of equal size.
constexpr const char* kGammaShader = R"(
    uniform sampler2D picture;
    uniform vec2 size;
    uniform float exponent;
    void main() {
        gl_FragColor = vec4(pow(texture2D(picture, gl_FragCoord.xy / size).rgb, vec3(exponent)), 1.0);
    }
)";

/// Only a window that leaves the texture wraps around; otherwise the far edge would bleed into the near one.
bool Repeats(const TextureWindow& window) {
    // The edges may come in either order, as in a mirrored window, so all four are compared. A
    // window from 0 to 1 does not repeat; one from 0 to 2 does.
    const auto [least, most] = std::minmax({window.left, window.top, window.right, window.bottom});
    return least < 0.0f || most > 1.0f;
}

// Tells whether two quads can go into one glBegin block, inside which neither the blending nor the
// bound texture can change.
bool SharesState(const ScreenQuad& a, const ScreenQuad& b) {
    return a.blend == b.blend && a.filtered == b.filtered && Repeats(a.window) == Repeats(b.window) && a.file == b.file;
}

void EmitCorners(const ScreenQuad& quad) {
    const float sine = std::sin(quad.rotation);
    const float cosine = std::cos(quad.rotation);
    // Takes a point of the quad, from 0,0 at its top left to 1,1.
    const auto emit = [&](float x, float y) {
        // The centre of a round quad has x = 0.5 and so takes the right colour.
        const uint32_t color = x < 0.5f ? quad.leftColor : quad.rightColor;
        const XVec2 offset = {(x - 0.5f) * quad.size.x, (y - 0.5f) * quad.size.y};
        glColor4ub(RedOf(color), GreenOf(color), BlueOf(color), AlphaOf(color));
        glTexCoord2f(Lerp(quad.window.left, quad.window.right, x), Lerp(quad.window.top, quad.window.bottom, y));
        // With y pointing down, a positive rotation turns the quad clockwise on the screen.
        glVertex2f(quad.centre.x + offset.x * cosine - offset.y * sine,
                   quad.centre.y + offset.x * sine + offset.y * cosine);
    };
    if (!quad.round) {
        for (const XVec2 corner : {XVec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) emit(corner.x, corner.y);
        return;
    }

    // Must be even, since a step covers two rim segments: the centre and three rim points make one
    // GL_QUADS quad. The first uses points 0, 1 and 2, the last 46, 47 and 48, where 48 falls on
    // point 0 again and closes the disc.
    constexpr int kRimPoints = 48;
    for (int first = 0; first < kRimPoints; first += 2) {
        emit(0.5f, 0.5f);
        for (int point = first; point <= first + 2; ++point) {
            const float angle = kTwoPi * static_cast<float>(point) / kRimPoints;
            emit(0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle));
        }
    }
}

void UsePixelCoordinates(ScreenSize size) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom and top are swapped to put 0,0 at the top left.
    glOrtho(0, size.width, size.height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

}  // namespace

Painter::Painter(PaintQuality quality, int keptFrames) : m_Quality(quality), m_Textures(keptFrames) {
    glGenFramebuffers(1, &m_hFramebuffer);
    glGenRenderbuffers(1, &m_hColor);
    glGenTextures(1, &m_hCopy);
}

void Painter::Paint(const Frame& frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_hFramebuffer);
    // Resize attaches its buffer to the bound framebuffer, so the binding comes first.
    if (frame.size != m_Size) Resize(frame.size);
    glViewport(0, 0, m_Size.width, m_Size.height);
    glClearColor(ColorFraction(RedOf(kBackground)), ColorFraction(GreenOf(kBackground)),
                 ColorFraction(BlueOf(kBackground)), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    if (frame.scene.isShown) {
        if (!m_Scene) m_Scene.emplace(m_Textures, m_Quality);
        m_Scene->Paint(frame.scene, m_hFramebuffer, m_Size);
    }
    PaintQuads(frame);
    if (frame.gamma != 1.0f) ApplyGamma(frame.gamma);
    // Comes after the last Bind of the frame, so that the cache counts what this frame drew.
    m_Textures.EndFrame();
}

void Painter::CopyToWindow(ScreenSize window) const {
    // Rebinds only the draw side; the read side stays on the painter's own buffer, so Read still
    // works afterwards.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_Size.width, m_Size.height, 0, 0, window.width, window.height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

SdlPtr<SDL_Surface> Painter::Read() const {
    SdlPtr<SDL_Surface> picture(
        SDL_CreateRGBSurfaceWithFormat(0, m_Size.width, m_Size.height, 24, SDL_PIXELFORMAT_RGB24));
    if (!picture) return nullptr;

    // SDL and OpenGL both pad rows to four bytes, but OpenGL starts at the bottom.
    auto* const pixels = static_cast<uint8_t*>(picture->pixels);
    glReadPixels(0, 0, m_Size.width, m_Size.height, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    const auto row = [&](int y) { return std::span(pixels + y * picture->pitch, picture->pitch); };
    // With an odd height the middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < m_Size.height / 2; ++y) std::ranges::swap_ranges(row(y), row(m_Size.height - 1 - y));
    return picture;
}

void Painter::Resize(ScreenSize size) {
    m_Size = size;
    glBindRenderbuffer(GL_RENDERBUFFER, m_hColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_hColor);
}

void Painter::PaintQuads(const Frame& frame) {
    UsePixelCoordinates(m_Size);
    // The scene leaves the depth test on and texturing off.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    for (auto quad = frame.quads.begin(); quad != frame.quads.end();) {
        const ScreenQuad& first = *quad;
        SetBlend(first.blend);
        const bool plain = first.blend == Blend::Tint || first.blend == Blend::Veil;
        m_Textures.Bind(plain ? "" : first.file, first.filtered, Repeats(first.window));
        glBegin(GL_QUADS);
        // Joins only neighbours, which keeps the painting order: files A, A, B, A make three
        // blocks. The first quad matches itself, so the outer loop always moves on.
        for (; quad != frame.quads.end() && SharesState(first, *quad); ++quad) EmitCorners(*quad);
        glEnd();
    }
}

void Painter::ApplyGamma(float gamma) {
    if (m_hGammaProgram == 0) m_hGammaProgram = BuildProgram(kGammaShader);
    glBindTexture(GL_TEXTURE_2D, m_hCopy);
    // The default filter expects mipmaps, without which the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, 0, 0, m_Size.width, m_Size.height, 0);

    glDisable(GL_BLEND);
    glUseProgram(m_hGammaProgram);
    glUniform2f(glGetUniformLocation(m_hGammaProgram, "size"), m_Size.width, m_Size.height);
    // A gamma of 2 gives the exponent 0.5, which lifts 0.25 to 0.5.
    glUniform1f(glGetUniformLocation(m_hGammaProgram, "exponent"), 1.0f / std::fmax(gamma, kLeastGamma));
    glRecti(0, 0, m_Size.width, m_Size.height);
    glUseProgram(0);
}

}  // namespace host
