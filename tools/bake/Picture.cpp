/*
 * Renders SVG text to pixels through SDL_image and hands them to an encoder, with the options read
 * from attributes in the same text.
 */
#include "tools/bake/Picture.h"

#include <SDL_image.h>

#include <sstream>
#include <stdexcept>

#include "tools/bake/Encode.h"
#include "tools/bake/Surface.h"

namespace bake {
namespace {

Bitmap Rasterize(const std::string& svg) {
    // The 1 makes SDL_image close the stream, which reads svg in place without copying it.
    return TakeSurface(IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), 1, "SVG"));
}

// Takes the first match anywhere in the text, without parsing XML. A missing attribute gives an
// empty string, which means run-length coding to BakePicture and an error to BakeCursor.
std::string Attribute(const std::string& svg, const std::string& name) {
    const std::string opening = name + "=\"";
    const size_t found = svg.find(opening);
    if (found == std::string::npos) return {};
    const size_t start = found + opening.size();
    return svg.substr(start, svg.find('"', start) - start);
}

}  // namespace

std::string BakePicture(const std::string& svg) {
    const Bitmap bitmap = Rasterize(svg);
    return Attribute(svg, "data-encoding") == "plain" ? EncodePlainTga(bitmap) : EncodeTga(bitmap);
}

std::string BakeCursor(const std::string& svg) {
    std::istringstream hotSpot(Attribute(svg, "data-hot-spot"));
    int x = 0;
    int y = 0;
    if (!(hotSpot >> x >> y)) throw std::runtime_error("a cursor needs data-hot-spot=\"X Y\"");
    return EncodeCursor(Rasterize(svg), x, y);
}

}  // namespace bake
