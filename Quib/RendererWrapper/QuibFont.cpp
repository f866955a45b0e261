/*
 * Resolves a font's name to a face, keeping the requested name even when the default face stands
 * in, so name and face may differ.
 */
#include "Quib/RendererWrapper/QuibFont.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/BaseFont.h"
#include "Quib/RendererWrapper/FontList.h"

CBaseFont* CQuibFont::SetName(const char* faceName) {
    name = faceName;
    if (const CFontList* fonts = g_toolkit.pFontList) {
        m_face = fonts->FindFont(name.c_str());
        if (!m_face) m_face = fonts->GetDefaultFont();
    }
    return m_face;
}

void CQuibFont::SetDefaultName() {
    SetName(GetToolkitStartupInfo()->szDefaultFont);
}
