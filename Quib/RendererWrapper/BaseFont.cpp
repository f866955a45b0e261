#include "Quib/RendererWrapper/BaseFont.h"

#include "Quib/RendererWrapper/Image.h"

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
