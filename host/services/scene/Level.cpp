/*
 * Traces lines and moving boxes through a level made of axis-aligned boxes. Level::Trace hands one
 * result to Sweep::Clip for each visible block that the mask stops at, and each nearer hit
 * shortens it, so the nearest remains. Clip grows the obstacle by the size of the moving box,
 * which leaves only a line to test in FindEntry. Traces for rooms use the same test on the box of
 * the room where the line ends.
 */
#include "host/services/scene/Level.h"

#include <cfloat>
#include <optional>

namespace host {
namespace {

/// How deep rounding may push a point into a box before it counts as inside.
constexpr float kSkin = 0.05f;
constexpr int kSurfaceIdShift = 8;

bool Stops(Surface surface, TraceMask mask) {
    // Asked before the switch, where masks such as Everything would otherwise stop at the sky.
    if (surface == Surface::Sky) return mask == kWalkMask;
    switch (mask) {
        case TraceMask::MarkBlockers:
        case TraceMask::WaterAndGlass:
            return surface == Surface::Water || surface == Surface::Glass;
        case TraceMask::Marks:
            return surface != Surface::Water && surface != Surface::Glass;
        case TraceMask::WeatherGround:
        case TraceMask::RainRipples:
        case TraceMask::Everything:
            return true;
        default:
            return surface != Surface::Water;
    }
}

bool IsInside(const XBBox& box, const XVec3& point) {
    constexpr XVec3 kMargin{kSkin, kSkin, kSkin};
    // With a floor's top at 0, a point at -0.03 still counts as resting on it, and one at -0.06 as
    // inside.
    return XBBox{box.min + kMargin, box.max - kMargin}.Contains(point);
}

/// Where a line from outside enters a box.
struct Entry {
    float fraction = -FLT_MAX;
    int axis = -1;
};

// Finds the span of the way that lies between the two faces on each axis; the line is in the box
// from the latest entry to the earliest exit. With a box from 10 to 20 and a way of 40 from 0,
// that axis gives 0.25 to 0.5.
std::optional<Entry> FindEntry(const XBBox& box, const XVec3& start, const XVec3& way) {
    Entry entry;
    float exit = FLT_MAX;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - start[axis];
        const float high = box.max[axis] - start[axis];
        // A point at a face, or up to kSkin behind it, that moves along it or away cannot enter.
        // This lets a box slide over the floor on which it rests.
        const bool isPast = (way[axis] <= 0.0f && low > -kSkin) || (way[axis] >= 0.0f && high < kSkin);
        if (isPast) return std::nullopt;
        // The test above has shown that the start lies between these faces, so the axis sets no
        // limit, and a division by zero is avoided.
        if (way[axis] == 0.0f) continue;

        const float enter = Min(low / way[axis], high / way[axis]);
        if (enter > entry.fraction) entry = {enter, axis};
        exit = Min(exit, Max(low / way[axis], high / way[axis]));
    }
    if (entry.axis < 0 || entry.fraction > exit || entry.fraction >= 1.0f) return std::nullopt;
    // A start slightly behind the face gives a negative share, which becomes a hit at once.
    return Entry{Max(entry.fraction, 0.0f), entry.axis};
}

/// From a point of the face across `faceAxis` to its nearest edge.
float DistanceToEdge(const XBBox& box, int faceAxis, const XVec3& point) {
    float distance = FLT_MAX;
    for (int axis = 0; axis < 3; ++axis) {
        if (axis != faceAxis) distance = Min(distance, Min(point[axis] - box.min[axis], box.max[axis] - point[axis]));
    }
    // Negative where a moving box touches the face only with its rim, while its own origin passes
    // beside it.
    return Max(distance, 0.0f);
}

}  // namespace

bool Sweep::Clip(const XBBox& obstacle, Surface surface, TraceResult& result) const {
    // An obstacle from 100 to 200 and a box from -20 to 20 give 80 to 220: the origin stops at 80,
    // as the box's front touches 100.
    const XBBox grown{obstacle.min - box.max, obstacle.max - box.min};
    const XVec3 way = end - start;
    if (IsInside(grown, start)) {
        result.startSolid = true;
        // A way that leads out of the obstacle is not stopped, but startSolid stays set.
        if (!IsInside(grown, end)) return false;
        result.allSolid = true;
        result.fraction = 0.0f;
        result.endPos = start;
    } else {
        const std::optional<Entry> entry = FindEntry(grown, start, way);
        if (!entry || entry->fraction >= result.fraction) return false;
        const bool fromBelow = way[entry->axis] > 0.0f;
        result.fraction = entry->fraction;
        result.endPos = start + way * entry->fraction;
        // Puts the end exactly on the face, free of the rounding in the product, so that the next
        // sweep starts outside.
        result.endPos[entry->axis] = fromBelow ? grown.min[entry->axis] : grown.max[entry->axis];
        result.normal = {};
        result.normal[entry->axis] = fromBelow ? -1.0f : 1.0f;
        result.distance = DistanceToEdge(obstacle, entry->axis, result.endPos);
    }
    result.surface = static_cast<uint32_t>(surface) << kSurfaceIdShift;
    return true;
}

Block& Level::AddBlock(const XBBox& box, Surface surface) {
    // The reference lasts only until another block is added, as the vector may move its contents.
    return blocks.emplace_back(Block{.box = box, .surface = surface});
}

Block& Level::AddFloor(float height, Surface surface) {
    constexpr float kReach = 1e6f;
    return AddBlock({{-kReach, height - kReach, -kReach}, {kReach, height, kReach}}, surface);
}

int32_t Level::AddRoom(std::string name, const XBBox& box) {
    rooms.push_back({std::move(name), box});
    return static_cast<int32_t>(rooms.size()) - 1;
}

int32_t Level::RoomAt(const XVec3& point) const {
    // Goes backwards, so that the later of two overlapping rooms is found first.
    for (size_t room = rooms.size(); room-- > 0;) {
        if (rooms[room].box.Contains(point)) return static_cast<int32_t>(room);
    }
    return kNoRoom;
}

Room* Level::FindRoom(int32_t room) {
    return static_cast<size_t>(room) < rooms.size() ? &rooms[static_cast<size_t>(room)] : nullptr;
}

TraceResult Level::Trace(const Sweep& sweep, TraceMask mask) const {
    if (mask == TraceMask::Rooms) return TraceRooms(sweep);

    TraceResult result{.endPos = sweep.end};
    for (const Block& block : blocks) {
        if (block.visible && Stops(block.surface, mask)) sweep.Clip(block.box, block.surface, result);
    }
    // The end lies on the face itself; one unit along the normal leads into the room in front of
    // it.
    result.room = RoomAt(result.endPos + result.normal);
    return result;
}

TraceResult Level::TraceRooms(const Sweep& sweep) const {
    const int32_t room = RoomAt(sweep.end);
    if (room == kNoRoom || room == RoomAt(sweep.start)) return {.endPos = sweep.end};

    // A way out of a room that lies within another meets no face of that one: it crosses at once.
    const std::optional<Entry> entry =
        FindEntry(rooms[static_cast<size_t>(room)].box, sweep.start, sweep.end - sweep.start);
    const float fraction = entry ? entry->fraction : 0.0f;
    return {.fraction = fraction, .endPos = Lerp(sweep.start, sweep.end, fraction), .room = room};
}

}  // namespace host
