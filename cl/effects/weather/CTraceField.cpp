/*
 * Keeps a map of ground heights in a grid of 64 by 64 cells around the eye. Refresh walks the
 * columns in reach, and each lands on a wrapped cell that is traced again only in its phase and
 * only if it still stands for another column. GetGroundHeight therefore checks that the cell holds
 * the column asked for. In rain the same walk tries to place ripples.
 */
#include "cl/effects/weather/CTraceField.h"

#include "cl/effects/EffectKit.h"

namespace {

/// The phase in which a cell is traced, by the low bits of its z and x. Neighbours have their turns far apart.
constexpr int32_t kSchedule[4][4] = {{0, 12, 3, 13}, {9, 5, 8, 6}, {2, 15, 1, 14}, {10, 4, 11, 7}};

constexpr XVec3 kSkyReach{0.0f, 1000000.0f, 0.0f};
constexpr XVec3 kRippleReach{0.0f, 100.0f, 0.0f};
constexpr float kMaxRippleStep = 200.0f;

}  // namespace

void TraceFieldCell::TraceGround(const XVec3& point, float cellSize) {
    if (Matches(point.x, point.z)) return;

    const float half = cellSize / 2.0f;
    const XBBox box{{-half, 0.0f, -half}, {half, cellSize, half}};
    // The box is as wide as the cell, so anything that juts into the column counts as its ground.
    // A column without a hit still stores its x and z, and is not traced again while the cell
    // stands for it.
    const TraceResult trace =
        gm->pScene->TraceSweep(point + kSkyReach, point - kSkyReach, box, TraceMask::WeatherGround);
    hasGround = trace.IsBlocked();
    ground = {point.x, hasGround ? trace.endPos.y : kBottomless, point.z};
    if (hasGround) normal = trace.normal;
}

void CTraceField::Refresh(bool isRaining) {
    m_nPhase = (m_nPhase + 1) % kPhases;

    const Column centre = Column::At(EyeOrigin());
    const bool hasMoved = m_Centre != centre;
    // After a move, 17 more passes run before the walk rests, enough for all 16 phases to have
    // their turn.
    if (!hasMoved && m_nRefreshesInPlace > kPhases) return;
    m_nRefreshesInPlace = hasMoved ? 0 : m_nRefreshesInPlace + 1;

    for (int64_t z = -kSize / 2; z < kSize / 2; ++z) {
        for (int64_t x = -kSize / 2; x < kSize / 2; ++x) RefreshCell(centre.x + x, centre.z + z, isRaining);
    }
    // Set only after the walk, because RefreshCell takes an empty centre as the sign to trace
    // every cell at once.
    m_Centre = centre;
}

void CTraceField::RefreshCell(int64_t columnX, int64_t columnZ, bool isRaining) {
    // Column 70 and column 6 share cell 6, and column -1 uses cell 63.
    const int32_t x = Wrap(columnX);
    const int32_t z = Wrap(columnZ);
    UpdateRipple(x, z, isRaining);
    if (m_Centre && kSchedule[z & 3][x & 3] != m_nPhase) return;
    m_Cells[z][x].TraceGround({ToWorld(columnX), EyeOrigin().y, ToWorld(columnZ)}, kCellSize);
}

// A cell gets one try at a ripple each time it comes into range.
void CTraceField::UpdateRipple(int32_t x, int32_t z, bool isRaining) {
    TraceFieldCell& cell = m_Cells[z][x];
    const bool hadRipple = cell.hasRipple;
    cell.hasRipple = isRaining && cell.hasGround &&
                     Distance(cell.ground, g_pEffectWorld->GetViewOrigin()) < 0.5f * cl_rain_range->floatValue;
    if (hadRipple || !cell.hasRipple || !IsLevelWithNeighbours(x, z)) return;

    if (!TraceLine(cell.ground + kRippleReach, cell.ground - kRippleReach, TraceMask::RainRipples).HitSurface()) return;
    g_pCLFX->SpawnEffect(EffectId::RainWave, EventCode::None, {.m_vOrigin = cell.ground, .m_vDir = cell.normal});
}

// Compares the cell with the mean of its neighbours; a diagonal counts only if the side cell next
// to it has ground. With the cell at 100, one neighbour of eight at 1000 and the rest at 100, the
// mean is 212.5 and it passes; with three at 1000 it is 437.5 and it fails.
bool CTraceField::IsLevelWithNeighbours(int32_t x, int32_t z) const {
    float sum = 0.0f;
    float count = 0.0f;
    const auto add = [&](int32_t atX, int32_t atZ) {
        const bool isInside = atX >= 0 && atX < kSize && atZ >= 0 && atZ < kSize;
        if (!isInside || !m_Cells[atZ][atX].hasGround) return false;
        sum += m_Cells[atZ][atX].ground.y;
        count += 1.0f;
        return true;
    };

    add(x, z - 1);
    add(x, z + 1);
    for (const int32_t side : {x - 1, x + 1}) {
        if (!add(side, z)) continue;
        add(side, z - 1);
        add(side, z + 1);
    }
    return count == 0.0f || std::fabs(sum / count - m_Cells[z][x].ground.y) < kMaxRippleStep;
}

std::optional<float> CTraceField::GetGroundHeight(const XVec3& point) const {
    const Column column = Column::At(point);
    const TraceFieldCell& cell = m_Cells[Wrap(column.z)][Wrap(column.x)];
    if (!cell.Matches(ToWorld(column.x), ToWorld(column.z))) return std::nullopt;
    return cell.ground.y;
}
