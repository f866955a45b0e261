#include "host/services/scene/WeaponShapes.h"

#include <optional>
#include <span>

#include "host/services/scene/Model.h"
#include "host/services/scene/ModelColors.h"

namespace host {
namespace {

using namespace model_colors;

constexpr ModelPart kRifle[] = {
    {{{-330, -40, -18}, {-40, 50, 18}}, kWood},   {{{-40, -60, -14}, {10, 25, 14}}, kWood},
    {{{-40, 20, -18}, {200, 75, 18}}, kGunmetal}, {{{200, 15, -18}, {560, 60, 18}}, kWood},
    {{{200, 45, -9}, {720, 65, 9}}, kDarkMetal},  {{{90, 60, 18}, {120, 75, 60}}, kDarkMetal},
    {{{700, 65, -3}, {712, 90, 3}}, kDarkMetal},  {{{30, -30, -4}, {80, -20, 4}}, kDarkMetal},
};

constexpr ModelPart kScope[] = {
    {{{-10, 95, -24}, {270, 140, 24}}, kDarkMetal},
    {{{-30, 90, -30}, {10, 145, 30}}, kDarkMetal},
    {{{40, 75, -10}, {70, 95, 10}}, kGunmetal},
    {{{190, 75, -10}, {220, 95, 10}}, kGunmetal},
};

constexpr ModelPart kAssaultRifle[] = {
    {{{-60, 20, -20}, {280, 80, 20}}, kGunmetal},  {{{280, 46, -10}, {560, 66, 10}}, kDarkMetal},
    {{{280, 20, -17}, {440, 50, 17}}, kWood},      {{{-280, -10, -15}, {-60, 55, 15}}, kWood},
    {{{-25, -80, -15}, {20, 20, 15}}, kDarkMetal}, {{{130, -150, -12}, {185, 20, 12}}, kDarkMetal},
    {{{530, 66, -3}, {542, 92, 3}}, kDarkMetal},
};

constexpr ModelPart kSubMachineGun[] = {
    {{{-60, 25, -18}, {300, 75, 18}}, kDarkMetal},   {{{300, 38, -16}, {440, 70, 16}}, kGunmetal},
    {{{440, 46, -8}, {500, 62, 8}}, kDarkMetal},     {{{-30, -90, -15}, {20, 25, 15}}, kDarkMetal},
    {{{150, -190, -13}, {195, 25, 13}}, kDarkMetal}, {{{-300, 32, -6}, {-60, 48, 6}}, kGunmetal},
    {{{-320, -40, -9}, {-290, 60, 9}}, kGunmetal},   {{{480, 62, -3}, {490, 84, 3}}, kDarkMetal},
};

constexpr ModelPart kMachineGun[] = {
    {{{-330, 0, -20}, {-60, 70, 20}}, kDarkWood},
    {{{-60, 15, -25}, {320, 95, 25}}, kDarkMetal},
    {{{-30, -90, -15}, {20, 20, 15}}, kDarkMetal},
    {{{320, 36, -24}, {760, 84, 24}}, kGunmetal},
    {{{360, 50, -25}, {400, 70, 25}}, kDarkMetal},
    {{{480, 50, -25}, {520, 70, 25}}, kDarkMetal},
    {{{600, 50, -25}, {640, 70, 25}}, kDarkMetal},
    {{{760, 50, -9}, {840, 70, 9}}, kDarkMetal},
    // The belt's box hangs on the left, and the bipod's legs lie folded under the barrel.
    {{{110, -90, 25}, {210, 20, 65}}, kOlive},
    {{{500, 22, -40}, {700, 34, -28}}, kDarkMetal},
    {{{500, 22, 28}, {700, 34, 40}}, kDarkMetal},
    {{{100, 95, -6}, {120, 130, 6}}, kDarkMetal},
};

constexpr ModelPart kPistol[] = {
    {{{-35, -120, -14}, {25, 20, 14}}, kDarkWood}, {{{-45, 20, -13}, {200, 70, 13}}, kDarkMetal},
    {{{200, 36, -7}, {250, 56, 7}}, kDarkMetal},   {{{20, -32, -4}, {75, -22, 4}}, kDarkMetal},
    {{{180, 70, -2}, {190, 84, 2}}, kDarkMetal},
};

constexpr ModelPart kLauncher[] = {
    {{{-420, 45, -30}, {660, 105, 30}}, kOlive},
    {{{660, 0, -75}, {900, 150, 75}}, kDarkWood},
    {{{-30, -90, -15}, {20, 45, 15}}, kDarkMetal},
    {{{250, 105, -6}, {266, 165, 6}}, kDarkMetal},
};

constexpr ModelPart kBlade[] = {
    {{{-40, -20, -14}, {100, 20, 14}}, kDarkWood},
    {{{100, -38, -16}, {114, 38, 16}}, kDarkMetal},
    {{{114, -12, -3}, {380, 22, 3}}, kSteel},
};

constexpr ModelPart kGrenade[] = {
    {{{-30, -40, -40}, {90, 40, 40}}, kOlive},
    {{{-40, 20, -8}, {0, 50, 8}}, kDarkMetal},
};

/// A pistol, a blade or a grenade is held higher and nearer the middle than a long gun, where the HUD's panels at the
/// bottom of the screen leave it and the hands in sight.
constexpr XVec3 kHandWeaponPlace{-40.0f, 190.0f, 90.0f};
/// A launcher rests on the shoulder. In a character's hand it lies along the outside of the arm, which its tube
/// would otherwise run back through.
constexpr XVec3 kLauncherPlace{-60.0f, 170.0f, 30.0f};
constexpr XVec3 kLauncherBesideArm{0.0f, 0.0f, 75.0f};

/// The words of a file name that choose a shape; the first row that has one of them wins, and the last fits any.
struct WeaponRow {
    std::span<const std::string_view> words;
    std::span<const ModelPart> parts;
    XVec3 muzzle;
    bool hasScope = false;
    XVec3 place = {};   ///< From the grip where the long guns are held, ahead, up and to the left.
    XVec3 inHand = {};  ///< From the place to where a character's hand holds it.
    /// The top of the front sight, or the middle of the scope, which the sights bring onto the line of sight; none
    /// for a weapon without sights.
    std::optional<XVec3> sight = {};
};

constexpr std::string_view kPlainRifleWords[] = {"nosniper", "ithaca", "b41"};
constexpr std::string_view kSniperWords[] = {"sniper", "svt40"};
constexpr std::string_view kRifleWords[] = {"k98"};
constexpr std::string_view kLauncherWords[] = {"panzer", "cannon", "phenix", "lightning", "biggun_grenade"};
constexpr std::string_view kMachineGunWords[] = {"mg42", "mgdp", "biggun"};
constexpr std::string_view kSubMachineGunWords[] = {"mp40", "ppsh", "thompson"};
constexpr std::string_view kPistolWords[] = {"luger", "walter", "colt"};
constexpr std::string_view kBladeWords[] = {"knife", "bludgeon", "butt"};
constexpr std::string_view kGrenadeWords[] = {"grenade", "molotov"};
constexpr std::string_view kAnyWord[] = {""};

constexpr XVec3 kRifleSight{706, 90, 0};
constexpr XVec3 kScopeSight{130, 118, 0};
// The machine gun has no front sight: it is aimed over the rear one.
constexpr XVec3 kMachineGunSight{110, 130, 0};
constexpr XVec3 kSubMachineGunSight{485, 84, 0};
constexpr XVec3 kPistolSight{185, 84, 0};
constexpr XVec3 kAssaultRifleSight{536, 92, 0};

constexpr WeaponRow kWeapons[] = {
    {kPlainRifleWords, kRifle, {720, 55, 0}, false, {}, {}, kRifleSight},
    {kSniperWords, kRifle, {720, 55, 0}, true, {}, {}, kScopeSight},
    {kRifleWords, kRifle, {720, 55, 0}, false, {}, {}, kRifleSight},
    {kLauncherWords, kLauncher, {900, 75, 0}, false, kLauncherPlace, kLauncherBesideArm},
    {kMachineGunWords, kMachineGun, {840, 60, 0}, false, {}, {}, kMachineGunSight},
    {kSubMachineGunWords, kSubMachineGun, {500, 54, 0}, false, {}, {}, kSubMachineGunSight},
    {kPistolWords, kPistol, {250, 46, 0}, false, kHandWeaponPlace, {}, kPistolSight},
    {kBladeWords, kBlade, {380, 5, 0}, false, kHandWeaponPlace},
    {kGrenadeWords, kGrenade, {90, 0, 0}, false, kHandWeaponPlace},
    {kAnyWord, kAssaultRifle, {560, 56, 0}, false, {}, {}, kAssaultRifleSight},
};

constexpr ModelPart kLongGunHands[] = {
    {{{-45, -70, -28}, {40, 5, 32}}, kSkin},
    {{{-380, -90, -50}, {-45, -10, 25}}, kCloth},
    {{{310, -15, -24}, {400, 38, 32}}, kSkin},
};

// Held high, the forearms fall away below the hands.
constexpr ModelPart kPistolHands[] = {
    {{{-45, -80, -28}, {40, 5, 32}}, kSkin},
    {{{-260, -150, -45}, {-45, -40, 20}}, kCloth},
    {{{-40, -115, -70}, {45, -25, -24}}, kSkin},
    {{{-260, -170, -125}, {-40, -80, -65}}, kCloth},
};

constexpr ModelPart kBladeHands[] = {
    {{{-45, -40, -28}, {40, 35, 32}}, kSkin},
    {{{-260, -90, -45}, {-45, -5, 20}}, kCloth},
};

const WeaponRow& FindWeapon(std::string_view fileName) {
    for (const WeaponRow& row : kWeapons) {
        for (const std::string_view word : row.words) {
            if (fileName.find(word) != std::string_view::npos) return row;
        }
    }
    return std::end(kWeapons)[-1];
}

/// What leaves a gun follows the third axis of its tag.
void AddMuzzleTags(Model& model, const XVec3& muzzle, const XVec3& place, const XVec3& hand) {
    constexpr XEuler kAhead{.pitch = 90.0f};
    constexpr XEuler kToTheRight{.pitch = 180.0f};
    constexpr XEuler kBehind{.pitch = -90.0f};
    constexpr XVec3 kSecondMuzzle{100, 0, 0};
    constexpr XVec3 kFuse{-60, -36, 0};
    constexpr XVec3 kEjectionPort{120, 70, -25};
    // A character holds the weapon by this tag, so the place of a hand weapon in view does not move it in the hand.
    model.tags.push_back({"tag_weapon1", hand});
    for (const char* name : {"tag_fire1", "tag_fire1_cl", "tag_fire1$mg42"})
        model.tags.push_back({name, muzzle, kAhead});
    model.tags.push_back({"tag_fire2", muzzle + kSecondMuzzle, kAhead});
    model.tags.push_back({"tag_zapal", muzzle + kFuse, kAhead});
    model.tags.push_back({"tag_brass", kEjectionPort + place, kToTheRight});
    model.tags.push_back({"ass", {model.bounds.min.x, muzzle.y, 0}, kBehind});
}

}  // namespace

void MakeWeapon(Model& model, std::string_view fileName) {
    const WeaponRow& row = FindWeapon(fileName);
    model.AddParts(row.parts, row.place);
    if (row.hasScope) model.AddParts(kScope, row.place);
    AddMuzzleTags(model, row.muzzle + row.place, row.place, row.place + row.inHand);
    if (row.sight) model.tags.push_back({kSightTag, *row.sight + row.place});
}

void MakeHands(Model& model, std::string_view fileName) {
    if (fileName.find("pistol") != std::string_view::npos) return model.AddParts(kPistolHands, kHandWeaponPlace);
    if (fileName.find("blade") != std::string_view::npos) return model.AddParts(kBladeHands, kHandWeaponPlace);
    if (fileName.find("launcher") != std::string_view::npos) return model.AddParts(kLongGunHands, kLauncherPlace);
    model.AddParts(kLongGunHands);
}

const char* HandsFor(std::string_view weaponFileName) {
    const std::span<const ModelPart> parts = FindWeapon(weaponFileName).parts;
    if (parts.data() == std::data(kPistol)) return "models/weapons/hands_pistol.mif";
    if (parts.data() == std::data(kBlade) || parts.data() == std::data(kGrenade))
        return "models/weapons/hands_blade.mif";
    if (parts.data() == std::data(kLauncher)) return "models/weapons/hands_launcher.mif";
    return "models/weapons/hands.mif";
}

}  // namespace host
