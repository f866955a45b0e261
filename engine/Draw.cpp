/*
 * Passes quads and the screen query to the host's renderer, so gm must be set before any call.
 */
#include "engine/Draw.h"

#include "engine/EngineInterface.h"

void DrawQuad(const Quad& quad) {
    detail::SubmitQuad<&IEngineRenderer::DrawQuad>(*gm->pRenderer, quad);
}

void DrawOverlay(const Quad& quad) {
    DrawOverlay(*gm->pRenderer, quad);
}

ScreenInfoRecord GetScreenInfo() {
    ScreenInfoRecord info;
    gm->pRenderer->GetScreenInfo(info);
    return info;
}
