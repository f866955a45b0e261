#pragma once

#include <cstdint>

#include "Quib/RendererWrapper/TextInfo.h"

class CRendererWrapper;

/// A text's measure, kept while the text and its font stay as they were: a control that fits itself to its text in
/// every frame measures it again only after a change.
class TextMeasure {
public:
    // Inline, as the labels and the items of every menu ask it in every frame, and it nearly always holds.
    TPoint2D Of(const TTextInfo& info, CRendererWrapper& renderer) {
        return Holds(info) ? m_extent : Measure(info, renderer);
    }

private:
    bool Holds(const TTextInfo& info) const {
        return m_bMeasured && m_text.View() == info.text.View() && m_face == info.font.GetFace() &&
               m_scale == info.font.font_scale && m_fontRevision == CBaseFont::GetRevision();
    }
    TPoint2D Measure(const TTextInfo& info, CRendererWrapper& renderer);

    bool m_bMeasured = false;
    TSmartStr m_text;
    const CBaseFont* m_face = nullptr;
    TScale2D m_scale;
    uint32_t m_fontRevision = 0;
    TPoint2D m_extent;
};
