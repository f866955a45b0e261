/*
 * Measures a text anew and records everything that `Holds` compares, so that the next `Of` can
 * reuse the extent.
 */
#include "Quib/Controls/TextMeasure.h"

#include "Quib/RendererWrapper/RendererWrapper.h"

TPoint2D TextMeasure::Measure(const TTextInfo& info, CRendererWrapper& renderer) {
    m_bMeasured = true;
    m_text = info.text;
    m_face = info.font.GetFace();
    m_scale = info.font.font_scale;
    m_fontRevision = CBaseFont::GetRevision();
    m_extent = renderer.MeasureText(&info);
    return m_extent;
}
