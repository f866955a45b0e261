#pragma once

#include <optional>
#include <string_view>

#include "engine/Surface.h"

namespace host {

/// "concrete", as level files and the names of contact sounds write it. Empty for a surface that has none.
std::string_view NameOfSurface(Surface surface);
std::optional<Surface> SurfaceOfName(std::string_view name);

}  // namespace host
