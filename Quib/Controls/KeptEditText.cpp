#include "Quib/Controls/KeptEditText.h"

#include "base/Math.h"
#include "base/Text.h"

bool KeptEditText::Holds(const TTextInfo& info, const TRect2D& view) const {
    const CBaseFont* face = info.font.GetFace();
    return m_made && m_view == view && m_face == face && (!face || m_image == face->GetImage(0)) &&
           AreSameBits(m_scale, info.font.font_scale) && m_fontRevision == CBaseFont::GetRevision() &&
           IsSameText(m_text.View(), info.text.View());
}

void KeptEditText::MadeFrom(const TTextInfo& info, const TRect2D& view) {
    m_made = true;
    m_text = info.text;
    m_face = info.font.GetFace();
    m_image = m_face ? m_face->GetImage(0) : nullptr;
    m_scale = info.font.font_scale;
    m_fontRevision = CBaseFont::GetRevision();
    m_view = view;
}
