#include "Quib/RendererWrapper/BaseFont.h"

#include "Quib/RendererWrapper/Image.h"
#include "base/Math.h"

namespace {

constinit uint32_t g_revision = 0;

}  // namespace

CBaseFont::CBaseFont() = default;

CBaseFont::~CBaseFont() {
    ++g_revision;
}

uint32_t CBaseFont::GetRevision() {
    return g_revision;
}

int CBaseFont::LoadFromFile(const char* fileName) {
    ++g_revision;
    Unload();
    m_fileName.Assign(fileName);
    const int result = Load();
    FillCharTable();
    return result;
}

int CBaseFont::Load() {
    return -1;  // only the application knows a font format
}

void CBaseFont::Unload() {
    m_texture.reset();
}

void CBaseFont::FillCharTable() {
    for (int code = 0; code < kCharCodes; ++code) {
        const TTexRect& source = GetGlyph(code);
        const TCharSize size = m_texture ? SizeOf(source) : TCharSize();
        m_chars[static_cast<size_t>(code)] = {source, size, {Truncate(size.width), Truncate(size.height)}};
    }
}

bool CBaseFont::HasImage() const {
    return m_texture && m_texture->IsLoaded();
}
