#pragma once

#include <optional>

#include "base/XEuler.h"
#include "base/XMatrix.h"

class CClEnt;
class ISceneInstance;

inline constexpr const char* kMuzzleTag = "tag_fire1";

/// The values of `cl_edittags`. Each does what those before it do.
enum TagEditing {
    kShowTags = 1,    ///< The axes of each weapon's muzzle are drawn.
    kEditTags = 2,    ///< The keyboard moves a stand-in for the muzzle.
    kReplaceTags = 3  ///< The stand-in takes the place of every tag of the weapons that others hold.
};

/// The stand-in tag, relative to its weapon. All zeros until the tag editor has set it. Like the place and the angles
/// that the editor makes it from, it lasts as long as the program, through restarts of the client.
inline XMatrix g_EditTagsMatrix{{}};
inline XVec3 g_vEditTagsPosition{};
inline XEuler g_vEditTagsAngles{};

/// A weapon's tag in the world. The two frames differ only on the first-person weapon, which is drawn with a projection
/// of its own.
struct WeaponTagTransform {
    XMatrix effect;  ///< Shrunk and drawn up to the eye, so that what is placed here shows in front of the level.
    XMatrix tag;     ///< Where the tag appears to be.
};

/// Whether the entity, which may be null, is the one whose weapon is seen in first person.
bool IsFirstPerson(const CClEnt* entity);

/// Whether the entity holds a weapon that the game has a model for.
bool HoldsKnownWeapon(const CClEnt& entity);

/// An entity's models in this frame; null for one that is not in the scene.
struct EntityWeaponModels {
    ISceneInstance* entity = nullptr;
    ISceneInstance* weapon = nullptr;  ///< As others see it.
};

EntityWeaponModels GetEntityWeaponModels(const CClEnt& entity);

/// Takes a frame that is relative to a model into the world.
XMatrix ModelToWorld(ISceneInstance& model, const XMatrix& local);

/// Looks on the entity's weapon or, when that is not in the scene, on its own model. None for a null entity, and
/// without a model that has the tag.
std::optional<WeaponTagTransform> GetWeaponTagTransform(const CClEnt* entity, const char* tagName);
