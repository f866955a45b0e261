#pragma once

#include <cstdint>

#include "base/Color.h"
#include "base/XVec2.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineRenderer.h"

constexpr XVec2 kVirtualScreenSize{kVirtualScreenWidth, kVirtualScreenHeight};
constexpr XVec2 kVirtualScreenCentre{kVirtualScreenWidth / 2, kVirtualScreenHeight / 2};

/// The part of a texture that a quad shows. Outside 0 to 1 the texture repeats.
struct TextureWindow {
    float left = 0.0f;
    float top = 0.0f;
    float right = 1.0f;
    float bottom = 1.0f;
};

/// A textured, tinted rectangle on the screen. Unless told otherwise it covers the virtual screen.
struct Quad {
    TextureHandle texture = kNoHandle;
    XVec2 centre = kVirtualScreenCentre;
    XVec2 size = kVirtualScreenSize;
    uint32_t color = kColorWhite;
    float rotation = 0.0f;  ///< In radians, about the centre.
    QuadFlags flags = {};
    TextureWindow window = {};
    float depth = 0.0f;  ///< With `perspective` (1 / w), places the quad at a projected point of the world.
    float perspective = 1.0f;
    const uint32_t* rightColor = nullptr;  ///< When given, the tint runs from `color` at the left edge to this.
};

/// A picture in the world that faces the camera.
struct Sprite {
    TextureHandle texture = kNoHandle;
    XVec3 position = {};
    XVec2 size = {};
    uint32_t color = kColorWhite;
    float rotation = 0.0f;
    SpriteMode mode = SpriteMode::Plain;
    float phase = 0.0f;  ///< How far an animated sprite has played, from 0 to 1.
};

/// Draws a quad that acts on the picture of the view: a fade, a tint, a flare.
void DrawQuad(const Quad& quad);

/// Draws a quad of the interface.
void DrawOverlay(const Quad& quad);

namespace detail {

/// The call is a template argument, so that it is made directly: every glyph of the interface comes this way.
template <auto call>
[[gnu::always_inline]] inline void SubmitQuad(IEngineRenderer& renderer, const Quad& quad) {
    const TextureWindow& window = quad.window;
    (renderer.*call)(quad.texture, quad.centre.x, quad.centre.y, quad.size.x, quad.size.y, quad.color, quad.rotation,
                     quad.flags, window.left, window.top, window.right, window.bottom, quad.depth, quad.perspective,
                     quad.rightColor);
}

}  // namespace detail

/// `DrawOverlay` through a renderer that the caller has fetched, inline for loops that draw many quads: the fields
/// that stay the same from one quad to the next stay in registers rather than going through a Quad in memory.
[[gnu::always_inline]] inline void DrawOverlay(IEngineRenderer& renderer, const Quad& quad) {
    detail::SubmitQuad<&IEngineRenderer::DrawQuadOverlay>(renderer, quad);
}

/// Inline, as the effects draw thousands of sprites a frame.
inline void DrawSprite(const Sprite& sprite) {
    gm->pRenderer->DrawSprite(sprite.texture, sprite.position, sprite.size.x, sprite.size.y, sprite.color,
                              sprite.rotation, sprite.mode, sprite.phase, 0, 1.0f, 1.0f);
}

/// The screen's sizes and the renderer's counters as they are now.
ScreenInfoRecord GetScreenInfo();
