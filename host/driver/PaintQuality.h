#pragma once

namespace host {

/// What the level's picture may cost. A software renderer pays for every sample and every look at the shadows, so
/// there the picture gives up its smoothed edges and soft shadows for its frame rate.
enum class PaintQuality { Automatic, Full, Fast };

}  // namespace host
