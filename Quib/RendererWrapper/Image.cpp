/*
 * Sets, copies and clears an image's name and display settings, leaving the loading itself to the
 * virtual methods.
 */
#include "Quib/RendererWrapper/Image.h"

#include "Quib/RendererWrapper/SharedImageLib.h"

int CImage::SetFileName(const char* name) {
    file_name = name ? name : "";
    return LoadFromFile();
}

int CImage::Assign(const CImage& other) {
    size = other.size;
    hot_spot = other.hot_spot;
    align = other.align;
    color = other.color;
    angle = other.angle;
    // Comes last because it loads the picture: an override of LoadFromFile then sees the copied
    // settings.
    return SetFileName(other.file_name.c_str());
}

void CImage::SetFromSharedImage(int id) {
    if (id == static_cast<int>(TImageListImageID::invalid)) return;
    if (const CImage* shared = FindSharedImage(id)) Assign(*shared);
}

void CImage::Clear() {
    file_name.Clear();
    Release();
}
