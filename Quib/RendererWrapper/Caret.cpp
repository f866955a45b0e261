#include "Quib/RendererWrapper/Caret.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/RendererWrapper.h"

namespace {

constexpr uint32_t kBlinkPeriodMs = 500;

}  // namespace

CCaret::CCaret() : m_lastToggleMs(GetToolkitTime()) {}

void CCaret::Draw(CRendererWrapper* renderer) {
    if (!renderer || !m_shown) return;
    Blink();
    if (!m_lit) return;

    const TRect2D clip = renderer->GetClipRect();
    const TPoint2D origin = renderer->GetOrigin();
    // Clipped to the screen rather than to a fixed 1600 by 2048, which would hide a caret right of x 1600 on a wider
    // screen.
    renderer->SetClipRect(TRect2D::FromSize({}, renderer->GetScreenSize()), false);
    renderer->SetOrigin({});
    renderer->FillRectDefault(TRect2D::FromSize(m_position, m_size));
    renderer->SetOrigin(origin);
    renderer->SetClipRect(clip, false);
}

void CCaret::Blink() {
    const uint32_t now = GetToolkitTime();
    if (now - m_lastToggleMs <= kBlinkPeriodMs) return;
    m_lit = !m_lit;
    m_lastToggleMs = now;
}
