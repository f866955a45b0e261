#include "Quib/RendererWrapper/FontList.h"

#include "Quib/GUIShared/FileSystem.h"
#include "Quib/GUIShared/TextTools.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/BaseFont.h"

CFontList::CFontList() = default;

CFontList::~CFontList() = default;

void CFontList::ScanFonts() {
    IToolkitFileSystem* files = GetToolkitStartupInfo()->pFileSystem;
    if (!files) return;  // an application that gives no file system has no font files
    TFindRecord entry;
    const int search = files->FindFirst("font/*.jfn", &entry);
    if (search == IToolkitFileSystem::kNoHandle) return;
    do {
        if (entry.IsDirectory()) continue;
        TSmartStr path("font/");
        path += entry.name;
        path = CutAtFirstDot(path);
        AddFontFile(path.c_str());
    } while (files->FindNext(search, &entry));
    files->FindClose(search);
}

void CFontList::AddFontFile(const char* fileName) {
    std::unique_ptr<CBaseFont> face = fileName ? CreateFace() : nullptr;
    if (!face) return;  // without a factory there is no face to load the file into, and none joins the list
    face->LoadFromFile(fileName);
    m_faces.push_back(std::move(face));
}

std::unique_ptr<CBaseFont> CFontList::CreateFace() {
    const auto create = GetToolkitStartupInfo()->pfnCreateFontFace;
    return create ? create() : nullptr;
}

CBaseFont* CFontList::FindFont(const char* name) const {
    if (!name) return nullptr;  // a start-up block without a default name asks for no face
    for (auto face = m_faces.rbegin(); face != m_faces.rend(); ++face) {
        if (std::string_view((*face)->GetName()) == name) return face->get();
    }
    return nullptr;
}

CBaseFont* CFontList::GetDefaultFont() const {
    if (m_faces.empty()) {
        ReportToolkitError("No fonts aviable.");
        return nullptr;
    }
    CBaseFont* face = FindFont(GetToolkitStartupInfo()->szDefaultFont);
    return face ? face : m_faces.front().get();
}

CBaseFont* CFontList::GetAt(int index) const {
    return index >= 0 && index < GetCount() ? m_faces[index].get() : nullptr;
}
