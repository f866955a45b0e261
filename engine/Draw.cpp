#include "engine/Draw.h"

#include "engine/EngineInterface.h"

void DrawQuad(const Quad& quad) {
    detail::SubmitQuad<&IEngineRenderer::DrawQuad>(*gm->pRenderer, quad);
}

void DrawOverlay(const Quad& quad) {
    DrawOverlay(*gm->pRenderer, quad);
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
