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
