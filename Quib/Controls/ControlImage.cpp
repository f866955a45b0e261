#include "Quib/Controls/ControlImage.h"

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/RendererWrapper.h"

namespace {

constexpr int kControlImageId = 4096;  // just below the ids of the system images

}  // namespace

ImageSlot MakeControlImage(const char* path, TPoint2D size, TColor32 color) {
    CRendererWrapper* renderer = GetRendererWrapper();
    ImageSlot image = renderer ? renderer->CreateImage(path, kControlImageId) : nullptr;
    if (!image) image = std::make_unique<CImage>(kControlImageId);
    image->size = size;
    image->color = color;
    return image;
}

void RecreateImage(ImageSlot& slot) {
    if (const auto recreate = GetToolkitStartupInfo()->pfnRecreateImage) recreate(slot, GetRendererWrapper());
    if (!slot) slot = std::make_unique<CImage>();
}
