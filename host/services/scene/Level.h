#pragma once

#include <string>
#include <vector>

#include "base/XBBox.h"
#include "engine/Surface.h"
#include "engine/TraceResult.h"

namespace host {

/// A box of the level: a floor, a wall, a pane or a body of water.
struct Block {
    XBBox box;
    Surface surface = Surface::Concrete;
    uint32_t color = 0xffb8b4ac;
    std::string name;  ///< For IEngineScene::SceneOp59.
    bool visible = true;
};

struct Room {
    std::string name;
    XBBox box;
    bool lit = true;
};

/// The mask of the player's movement, the only one that the sky stops.
inline constexpr auto kWalkMask = static_cast<TraceMask>(0x4000000);

/// A box on its way from one point to another. An empty box makes it a ray.
struct Sweep {
    /// Cuts the result short at the obstacle, if that comes first, and says whether it did. Touching is not being
    /// inside: what rests on a floor can slide along it and leave it.
    bool Clip(const XBBox& obstacle, Surface surface, TraceResult& result) const;

    XVec3 start;
    XVec3 end;
    XBBox box = {};
};

/// What does not move: boxes, and the rooms that they stand in. A unit is about a millimetre.
class Level {
public:
    Block& AddBlock(const XBBox& box, Surface surface = Surface::Concrete);
    /// Ground whose top is at this height, a kilometre to each side.
    Block& AddFloor(float height = 0.0f, Surface surface = Surface::Concrete);
    /// Returns the room's number. Where rooms overlap, the later one counts.
    int32_t AddRoom(std::string name, const XBBox& box);

    /// kNoRoom outside all rooms.
    int32_t RoomAt(const XVec3& point) const;
    /// Null for a number that is no room's.
    Room* FindRoom(int32_t room);
    TraceResult Trace(const Sweep& sweep, TraceMask mask) const;

    std::vector<Block> blocks;
    std::vector<Room> rooms;

private:
    TraceResult TraceRooms(const Sweep& sweep) const;
};

}  // namespace host
