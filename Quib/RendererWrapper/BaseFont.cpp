#include "Quib/RendererWrapper/BaseFont.h"

#include "Quib/RendererWrapper/Image.h"

CBaseFont::CBaseFont() = default;

CBaseFont::~CBaseFont() = default;

int CBaseFont::LoadFromFile(const char* fileName) {
    Unload();
    m_fileName.Assign(fileName);
    return Load();
}

int CBaseFont::Load() {
    return -1;  // only the application knows a font format
}

void CBaseFont::Unload() {
    m_texture.reset();
}

bool CBaseFont::HasImage() const {
    return m_texture && m_texture->IsLoaded();
}

const TTexRect& CBaseFont::GetGlyph(int code) const {
    static constexpr TTexRect kNoGlyph;
    const int64_t index = int64_t{code} - m_firstCode;
    return index >= 0 && index < std::ssize(m_glyphs) ? m_glyphs[static_cast<size_t>(index)] : kNoGlyph;
}

TCharSize CBaseFont::GetCharSize(int code) const {
    if (!m_texture) return {};
    const TTexRect& glyph = GetGlyph(code);
    return {static_cast<float>(m_texture->size.x) * (glyph.right - glyph.left),
            static_cast<float>(m_texture->size.y) * (glyph.bottom - glyph.top)};
}
