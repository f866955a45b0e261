#include "Quib/Controls/TextMeasure.h"

#include "Quib/RendererWrapper/RendererWrapper.h"

TPoint2D TextMeasure::Of(const TTextInfo& info, CRendererWrapper& renderer) {
    if (Holds(info)) return m_extent;
    m_bMeasured = true;
    m_text = info.text;
    m_face = info.font.GetFace();
    m_scale = info.font.font_scale;
    m_fontRevision = CBaseFont::GetRevision();
    m_extent = renderer.MeasureText(&info);
    return m_extent;
}

bool TextMeasure::Holds(const TTextInfo& info) const {
    return m_bMeasured && m_text.View() == info.text.View() && m_face == info.font.GetFace() &&
           m_scale == info.font.font_scale && m_fontRevision == CBaseFont::GetRevision();
}
