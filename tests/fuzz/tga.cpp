// TGA pictures as the toolkit reads them for their pixels.

#include "Quib/RendererWrapper/ImageBitmap.h"
#include "tests/fuzz/FuzzRig.h"
#include "tests/support/ToolkitRig.h"

namespace {

// Being a struct, it makes the two members that it names from the fixture public, so the fuzzer's
// entry point can use them. The empty body makes the fixture a type that can be created directly.
struct FuzzImages final : ToolkitTest {
    void TestBody() override {}
    using ToolkitTest::files;
    using ToolkitTest::TakeErrors;
};

/// An uncompressed true-colour picture of one grey.
std::string Tga(uint8_t width, uint8_t height, uint8_t bits) {
    // Width and height each fill the low byte of a two-byte field; the high byte stays zero, which
    // the uint8_t parameters guarantee is enough.
    const char header[] = {0,
                           0,
                           2,
                           0,
                           0,
                           0,
                           0,
                           0,
                           0,
                           0,
                           0,
                           0,
                           static_cast<char>(width),
                           0,
                           static_cast<char>(height),
                           0,
                           static_cast<char>(bits),
                           0};
    // The length is passed because the header starts with a zero byte, where a plain C string
    // would end. A 2 by 2 picture at 24 bits gets 12 pixel bytes after the 18 of the header.
    return std::string(header, sizeof header) + std::string(width * height * bits / 8, '\x5a');
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked({{"24.tga", [] { return Tga(2, 2, 24); }}, {"32.tga", [] { return Tga(1, 3, 32); }}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzImages images;
    images.files.Put("fuzz.tga", std::string(AsText(data, size)));
    CImageBitmap bitmap;
    if (bitmap.LoadFromFile("fuzz.tga") == 0) {
        const TPoint2D extent = bitmap.GetSize();
        // The last point lies one row below the picture: an extent of 2 by 2 gives (0,0), (1,1)
        // and (1,2).
        for (const TPoint2D point :
             {TPoint2D{0, 0}, TPoint2D{extent.x - 1, extent.y - 1}, TPoint2D{extent.x / 2, extent.y}})
            bitmap.GetPixel(point);
    }
    images.TakeErrors();
    return 0;
}
