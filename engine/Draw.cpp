#include "engine/Draw.h"

#include "engine/EngineInterface.h"

namespace {

/// The call is a template argument, so that it is made directly: every glyph of the interface comes this way.
template <auto call>
void Submit(const Quad& quad) {
    const TextureWindow& window = quad.window;
    (gm->pRenderer->*call)(quad.texture, quad.centre.x, quad.centre.y, quad.size.x, quad.size.y, quad.color,
                           quad.rotation, quad.flags, window.left, window.top, window.right, window.bottom, quad.depth,
                           quad.perspective, quad.rightColor);
}

}  // namespace

void DrawQuad(const Quad& quad) {
    Submit<&IEngineRenderer::DrawQuad>(quad);
}

void DrawOverlay(const Quad& quad) {
    Submit<&IEngineRenderer::DrawQuadOverlay>(quad);
}

void DrawSprite(const Sprite& sprite) {
    gm->pRenderer->DrawSprite(sprite.texture, sprite.position, sprite.size.x, sprite.size.y, sprite.color,
                              sprite.rotation, sprite.mode, sprite.phase, 0, 1.0f, 1.0f);
}

ScreenInfoRecord GetScreenInfo() {
    ScreenInfoRecord info;
    gm->pRenderer->GetScreenInfo(info);
    return info;
}
