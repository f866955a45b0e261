#include "Quib/RendererWrapper/CursorImage.h"

#include "Quib/GUIShared/TextTools.h"
#include "Quib/GUIShared/WholeFile.h"
#include "Quib/RendererWrapper/Image.h"
#include "base/Format.h"

namespace {

constexpr const char* kFallbackImage = "textures/system/arrow";

constexpr uint32_t kPixelOffset = 58;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint16_t kPlanes = 1;
constexpr uint16_t kBitsPerPixel = 32;
constexpr uint32_t kUncompressed = 0;

template <class... Numbers>
void Append(std::string& file, Numbers... numbers) {
    (file.append(reinterpret_cast<const char*>(&numbers), sizeof(numbers)), ...);
}

TColor32 WithBlackTransparent(TColor32 color) {
    return WithAlphaByte(color, 0) != 0 ? color | kColorBlack : 0;
}

/// What an interrupted write of these very bytes has left does not count.
bool HasUsableFile(const char* name, std::string_view bytes) {
    const std::optional<std::string> present = ReadToolkitFile(name);
    return present && !(present->size() < bytes.size() && bytes.starts_with(*present));
}

bool ProvideBmp(const char* name, const platform::CursorPicture& picture, ExistingBmp existing) {
    const std::string bytes = EncodeCursorBmp(picture);
    return (existing == ExistingBmp::Keep && HasUsableFile(name, bytes)) || WriteToolkitFile(name, bytes) == 0;
}

}  // namespace

std::string EncodeCursorBmp(const platform::CursorPicture& picture) {
    const auto pixelBytes = static_cast<uint32_t>(picture.pixels.size() * sizeof(TColor32));
    std::string file = "BM";
    Append(file, kPixelOffset + pixelBytes, uint32_t{0}, kPixelOffset);
    Append(file, kInfoHeaderSize, picture.width, picture.height, kPlanes, kBitsPerPixel, kUncompressed, pixelBytes);
    file.resize(kPixelOffset);

    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x)
            Append(file, WithBlackTransparent(picture.pixels[y * picture.width + x]));
    }
    return file;
}

void LoadCursorImage(CImage& image, const platform::Cursor& cursor, std::string_view stem, ExistingBmp existing) {
    const platform::CursorPicture* picture = cursor.Picture();
    const std::string bmpName = Format("cursors/%s.bmp", stem);
    // A picture whose file could not be written would show nothing, or what an interrupted write left.
    if (!picture || !ProvideBmp(bmpName.c_str(), *picture, existing)) {
        image.SetFileName(kFallbackImage);
        return;
    }
    // The image takes the name of the file just written without asking whether the file system knows that name: one
    // that finds files by their whole name only would deny it, and the pointer would show nothing.
    image.SetFileName(TSmartStr(CutAtFirstDot(bmpName)).c_str());
    image.size = {picture->width, picture->height};
    image.hot_spot = {picture->hotSpot.x, picture->hotSpot.y};
}
