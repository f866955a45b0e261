/*
 * Converts surfaces to names and back by searching one table, so a row added there serves both
 * directions.
 */
#include "host/services/scene/Surface.h"

#include <utility>

namespace host {
namespace {

// The names are literals, so a returned view stays valid throughout the run.
constexpr std::pair<Surface, std::string_view> kNames[] = {
    {Surface::Steel, "steel"}, {Surface::Sand, "sand"},     {Surface::Wood, "wood"},   {Surface::Concrete, "concrete"},
    {Surface::Metal, "metal"}, {Surface::Tile, "tile"},     {Surface::Glass, "glass"}, {Surface::Flesh, "flesh"},
    {Surface::Water, "water"}, {Surface::Carpet, "carpet"}, {Surface::Sky, "sky"},
};

}  // namespace

std::string_view NameOfSurface(Surface surface) {
    for (const auto& [known, name] : kNames) {
        if (known == surface) return name;
    }
    return {};
}

// The whole name must match, case included: "wood" gives Surface::Wood, but "Wood" gives nullopt.
std::optional<Surface> SurfaceOfName(std::string_view name) {
    for (const auto& [surface, known] : kNames) {
        if (known == name) return surface;
    }
    return std::nullopt;
}

}  // namespace host
