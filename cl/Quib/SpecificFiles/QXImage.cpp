#include "cl/Quib/SpecificFiles/QXImage.h"

#include "Quib/GUIShared/Toolkit.h"

int CQXImage::LoadFromFile() {
    Release();
    if (file_name.IsEmpty() || m_texture.Load(file_name.c_str())) return 0;
    ReportToolkitError("CImage::LoadFromFile( '%s' ) - load failure", file_name.c_str());
    return -1;
}

int CQXImage::CanLoad(const char* name) {
    return name && Texture(name).IsLoaded() ? 0 : -1;
}
