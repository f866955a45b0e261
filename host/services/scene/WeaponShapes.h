#pragma once

#include <string_view>

namespace host {

struct Model;

/// The tag of a weapon's sights, where the line of sight runs when they are up.
inline constexpr const char* kSightTag = "tag_sight";

/// A weapon of its kind, found from the words of its file name: a pistol, a rifle (with a scope for a sniper's), a
/// sub-machine gun, a machine gun, a launcher or a blade. Each faces +x with its grip at the origin, and has its muzzle
/// tags where its barrel ends and, where it has sights, the sight tag.
void MakeWeapon(Model& model, std::string_view fileName);

/// The first-person hands, which hold a long weapon by its grip and fore-end; "hands_pistol" holds a pistol in both
/// hands, and "hands_blade" a blade in one.
void MakeHands(Model& model, std::string_view fileName);

/// The hands that go with a weapon of that file name.
const char* HandsFor(std::string_view weaponFileName);

}  // namespace host
