#pragma once

#include <cstdint>
#include <optional>

#include "base/XVec3.h"

/// The first surface under the open sky in one column of the world.
struct TraceFieldCell {
    static constexpr float kEmpty = 1e30f;
    static constexpr float kBottomless = -1e30f;

    bool Matches(float x, float z) const { return ground.x == x && ground.z == z; }
    /// Moves the cell to the column through a point, unless it is there already.
    void TraceGround(const XVec3& point, float cellSize);

    XVec3 ground{kEmpty, kEmpty, kEmpty};  ///< The column's x and z, and the height of its ground.
    XVec3 normal = kWorldUp;
    bool hasRipple = false;
    bool hasGround = false;
};

/// The height of the ground around the eye, so that drops and flakes stop at roofs without a trace of their own. The
/// grid wraps around: a column that falls behind the eye gives its cell to one that comes into range ahead.
class CTraceField {
public:
    /// Catches up with the eye, a sixteenth of the cells at a time. In rain it also puts ripples on the ground nearby.
    void Refresh(bool isRaining);
    /// None while the grid does not hold the point's column.
    std::optional<float> GetGroundHeight(const XVec3& point) const;

private:
    static constexpr int32_t kSize = 64;
    static constexpr float kCellSize = 1000.0f;
    static constexpr int32_t kPhases = 16;

    /// A place in the world, counted in cells.
    struct Column {
        static Column At(const XVec3& point) { return {Truncate(point.x / kCellSize), Truncate(point.z / kCellSize)}; }
        bool operator==(const Column&) const = default;

        int32_t x = 0;
        int32_t z = 0;
    };

    static int32_t Wrap(int64_t column) { return static_cast<int32_t>(column & (kSize - 1)); }
    static float ToWorld(int64_t column) { return static_cast<float>(column) * kCellSize; }

    void RefreshCell(int64_t columnX, int64_t columnZ, bool isRaining);
    void UpdateRipple(int32_t x, int32_t z, bool isRaining);
    bool IsLevelWithNeighbours(int32_t x, int32_t z) const;

    TraceFieldCell m_Cells[kSize][kSize];  ///< By z, then x.
    std::optional<Column> m_Centre;        ///< None until the first refresh has filled the grid.
    int32_t m_nPhase = 0;
    int32_t m_nRefreshesInPlace = 0;
};
