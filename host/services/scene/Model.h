#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/XBBox.h"
#include "base/XEuler.h"
#include "host/services/scene/Particles.h"

namespace host {

/// A named frame in a model. Bones are tags too.
struct Tag {
    std::string name;
    XVec3 position;
    XEuler angles = {};
};

struct ModelPart {
    XBBox box;
    uint32_t color = 0;
    /// 1 or -1 for a limb that swings with the walk. Only the picture shows that; the mesh stands still.
    float swing = 0.0f;
};

/// What stands in for a model file: a few coloured boxes that face +x, or a particle system.
struct Model {
    /// Adds the box to the mesh and the bounds as well.
    void AddPart(const ModelPart& part);
    void AddParts(std::span<const ModelPart> parts, const XVec3& offset = {});

    std::string path;
    std::vector<ModelPart> parts;
    std::vector<Tag> tags;
    /// Three corners a triangle, whose edges have a cross product that points outwards; kCornersPerBox for each part.
    std::vector<XVec3> corners;
    /// 0, 1, 2 and so on: no corner is shared.
    std::vector<int32_t> indices;
    XBBox bounds;
    bool isCharacter = false;
    std::optional<ParticleStyle> particles;
    /// The model of a particle system that plays at the top of this one; empty for none.
    std::string attachedSystem;
};

/// Where the first-person weapon is held: ahead of the eye, below it and to its right. At this distance the muzzle lies
/// where the client puts the flash.
inline constexpr XVec3 kViewWeaponPlace{840.0f, -290.0f, -250.0f};
/// The same place in the view's axes, right, up and ahead, as the player's state gives it.
inline constexpr XVec3 kViewWeaponOrigin{-kViewWeaponPlace.z, kViewWeaponPlace.y, kViewWeaponPlace.x};

inline constexpr size_t kCornersPerBox = 36;

/// Appends the twelve triangles of a box.
void AppendBoxCorners(const XBBox& box, std::vector<XVec3>& corners);

/// Makes a model up from the words in its path: a character under "players/" or "characters/", a weapon under
/// "weapons/", debris or particles under "sfx/", and otherwise a prop.
Model MakeModel(std::string_view path);

/// The particles that go with a file name such as "boom_smoke.mif".
ParticleStyle ChooseParticleStyle(std::string_view fileName);

}  // namespace host
