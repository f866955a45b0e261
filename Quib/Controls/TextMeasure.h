#pragma once

#include <cstdint>

#include "Quib/RendererWrapper/TextInfo.h"

class CRendererWrapper;

/// A text's measure, kept while the text and its font stay as they were: a control that fits itself to its text in
/// every frame measures it again only after a change.
class TextMeasure {
public:
    TPoint2D Of(const TTextInfo& info, CRendererWrapper& renderer);

private:
    bool Holds(const TTextInfo& info) const;

    bool m_bMeasured = false;
    TSmartStr m_text;
    const CBaseFont* m_face = nullptr;
    TScale2D m_scale;
    uint32_t m_fontRevision = 0;
    TPoint2D m_extent;
};
