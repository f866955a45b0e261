/*
 * Builds models of plain coloured boxes, or particle effects, from the words in a path. MakeModel
 * picks the kind by folder and file name, and the tables here give sizes, colours and tags, in
 * units of about a millimetre. Every box goes through Model::AddPart, which keeps parts, bounds,
 * corners and indices in step. Instances then read the corners for their world boxes, vertices and
 * marks, and the tags for attaching.
 */
#include "host/services/scene/Model.h"

#include "base/Text.h"
#include "host/services/Names.h"
#include "host/services/scene/ModelColors.h"
#include "host/services/scene/WeaponShapes.h"

namespace host {
namespace {

using namespace model_colors;

// Stands with its feet at height 0 and looks along +x, with its left side at +z. The legs swing
// against each other, and the left arm against the left leg. The right arm is two boxes, the lower
// one reaching forward to x = 330, where the weapon is held.
constexpr ModelPart kCharacter[] = {
    {{{-90, 0, 25}, {90, 860, 200}}, kDarkCloth, 1.0f}, {{{-90, 0, -200}, {90, 860, -25}}, kDarkCloth, -1.0f},
    {{{-120, 860, -220}, {120, 1480, 220}}, kCloth},    {{{-70, 880, 230}, {70, 1460, 340}}, kCloth, -1.0f},
    {{{-70, 1100, -340}, {70, 1460, -230}}, kCloth},    {{{70, 1100, -340}, {330, 1210, -230}}, kCloth},
    {{{-100, 1500, -100}, {110, 1740, 100}}, kSkin},    {{{-120, 1700, -115}, {150, 1800, 115}}, kDarkCloth},
};

struct TagRow {
    const char* name;
    XVec3 position;
    XEuler angles = {};
};

/// What leaves a gun follows the third axis of its tag.
constexpr XEuler kAhead{.pitch = 90.0f};
constexpr XEuler kToTheRight{.pitch = 180.0f};
constexpr XEuler kBehind{.pitch = -90.0f};

constexpr TagRow kCharacterTags[] = {
    {"tag_origin", {0, 0, 0}},
    {"Bip01_Pelvis_lo", {0, 900, 0}},
    {"Bip01_Spine1", {0, 1050, 0}},
    {"Bip01_Spine2", {0, 1300, 0}},
    {"Bip01_Head", {0, 1600, 0}},
    {"Bip01_L_Calf_lo", {0, 450, 120}},
    {"Bip01_R_Calf_lo", {0, 450, -120}},
    {"Bip01_L_ForeArm", {0, 1100, 285}},
    {"Bip01_R_ForeArm", {200, 1150, -285}},
    {"brain", {0, 1700, 0}},
    {"eye_left", {115, 1650, 45}},
    {"eye_right", {115, 1650, -45}},
    {"eye1", {115, 1650, 45}},
    {"eye2", {115, 1650, -45}},
    {"electro1", {0, 1480, 285}},
    {"electro2", {0, 1480, -285}},
    {"knifeglow", {100, 860, 285}},
    {"knifetip", {350, 860, 285}},
    {"tag_blood_shot0", {120, 1300, 80}},
    {"tag_blood_shot1", {120, 1050, -100}},
    {"tag_blood_shot2", {-120, 1250, 0}},
    {"tag_pussy0", {0, 880, 285}},
    {"tag_pussy1", {330, 1100, -285}},
    {"tag_pussy2", {110, 1500, 0}},
    {"tag_weapon1", {330, 1190, -285}},
    {"tag_ally_icon", {0, 2100, 0}},
    {"tag_tank_smoke", {0, 1400, 0}},
    {"itemslot0", {115, 1650, 0}},
};

/// A character has these too, where its weapon is, to stand in for guns and vehicles.
constexpr TagRow kMuzzleTags[] = {
    {"tag_fire1", {560, 56, 0}, kAhead},    {"tag_fire2", {660, 56, 0}, kAhead},
    {"tag_fire1_cl", {560, 56, 0}, kAhead}, {"tag_fire1$mg42", {560, 56, 0}, kAhead},
    {"tag_zapal", {500, 20, 0}, kAhead},    {"tag_brass", {120, 70, -25}, kToTheRight},
    {"ass", {-280, 30, 0}, kBehind},
};
// The same point as tag_weapon1, so that the muzzle tags stay in line with a weapon held there:
// tag_fire1 comes to (890, 1246, -285).
constexpr XVec3 kCharacterHand{330, 1190, -285};

// With "attach" on a character's "itemslot0" at (115, 1650, 0), "eye1" comes to (125, 1650, 45),
// just before the character's own eye.
constexpr TagRow kGlassesTags[] = {{"attach", {}}, {"eye1", {10, 0, 45}}, {"eye2", {10, 0, -45}}};

/// A model of one box, for a name that holds the word.
struct BoxRow {
    std::string_view word;
    XVec3 size;
    uint32_t color;
};

/// These tumble about their centre.
constexpr BoxRow kDebris[] = {
    {"brass", {45, 14, 14}, kBrass},        {"brick", {240, 70, 115}, kRust},   {"big_gib", {900, 500, 650}, kStone},
    {"beton_gib", {260, 160, 200}, kStone}, {"stone", {60, 40, 50}, kStone},    {"earth_gib", {180, 130, 150}, kEarth},
    {"bochka_gib", {340, 30, 240}, kRust},  {"gib", {300, 35, 190}, kGunmetal}, {"piece", {220, 90, 150}, kDarkMetal},
};

/// These stand on their origin. The last row fits any name.
constexpr BoxRow kProps[] = {
    {"barrel", {600, 900, 600}, kRust},     {"brazier", {500, 700, 500}, kDarkMetal},
    {"door", {80, 2580, 2000}, kWood},      {"vehicle", {4200, 1700, 2000}, kCloth},
    {"rocket", {600, 100, 100}, kGunmetal}, {"", {800, 800, 800}, kWood},
};

bool Has(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}

const BoxRow* FindRow(std::span<const BoxRow> rows, std::string_view name) {
    // The first row that fits counts, so a longer word such as "big_gib" has to stand before
    // "gib". An empty word is found in any name and has to come last.
    for (const BoxRow& row : rows) {
        if (Has(name, row.word)) return &row;
    }
    return nullptr;
}

void AddTags(Model& model, std::span<const TagRow> tags, const XVec3& offset = {}) {
    // The offset moves the tags but does not turn them.
    for (const TagRow& tag : tags) model.tags.push_back({tag.name, tag.position + offset, tag.angles});
}

/// Named like debris, but the smoke behind it.
bool IsTrail(std::string_view fileName) {
    // The dot keeps the numbered names apart: "metal_gib." and "metal_gib5" are trails, while
    // "metal_gib2" remains debris through the row for "gib".
    for (const char* word : {"smoke", "concrete_gib", "metal_gib.", "metal_gib4", "metal_gib5", "metal_gib6"}) {
        if (Has(fileName, word)) return true;
    }
    return false;
}

void MakeEffectModel(Model& model, std::string_view fileName) {
    // Trails are sorted out first, as "concrete_gib" would otherwise fit the row for "gib" and
    // become a box.
    const BoxRow* debris = IsTrail(fileName) ? nullptr : FindRow(kDebris, fileName);
    if (debris) {
        model.AddPart({{debris->size * -0.5f, debris->size * 0.5f}, debris->color});
    } else {
        // Such a model has no parts and hence no corners, which Instance::GetWorldBox allows for.
        model.particles = ChooseParticleStyle(fileName);
    }
}

void MakeProp(Model& model, std::string_view fileName) {
    // The pointer is never null, because the last row fits any name.
    const BoxRow& prop = *FindRow(kProps, fileName);
    const XVec3 top{0.0f, prop.size.y, 0.0f};
    // A door turns about its hinge, which is its origin: the leaf reaches from there along +z.
    const XVec3 hinge = Has(fileName, "door") ? XVec3{0.0f, 0.0f, prop.size.z * 0.5f} : kZeroVector;
    // Raised by half its height to stand on the origin. A door thus spans -40 to 40 in x, 0 to
    // 2580 in y and 0 to 2000 in z.
    model.AddPart({XBBox{prop.size * -0.5f, prop.size * 0.5f}.Translated(top * 0.5f + hinge), prop.color});
    // This replaces the whole list, so the muzzle tags can only be added after it.
    model.tags = {{"tag_origin", {}}, {"attach", {}}, {"tag_tank_smoke", top}};
    // The guns sit on the roof, 1700 up: tag_fire1 comes to (560, 1756, 0).
    if (Has(fileName, "vehicle")) AddTags(model, kMuzzleTags, top);
    if (Has(fileName, "brazier")) model.attachedSystem = "mifs/sfx/fuel_fire_small.mif";
}

}  // namespace

void Model::AddPart(const ModelPart& part) {
    // The first box replaces the default bounds, which might otherwise reach to a point outside
    // the model.
    if (parts.empty()) bounds = part.box;
    bounds.AddPoint(part.box.min);
    bounds.AddPoint(part.box.max);
    parts.push_back(part);
    // Adds 36 corners for each box. They are not shared between triangles, so the indices simply
    // count up, and triangle n has the corners 3n to 3n + 2, on which Instance::AddMarks relies.
    AppendBoxCorners(part.box, corners);
    while (indices.size() < corners.size()) indices.push_back(static_cast<int32_t>(indices.size()));
}

void Model::AddParts(std::span<const ModelPart> parts, const XVec3& offset) {
    for (const ModelPart& part : parts) AddPart({part.box.Translated(offset), part.color, part.swing});
}

void AppendBoxCorners(const XBBox& box, std::vector<XVec3>& corners) {
    // The two triangles of a face: 1 where a corner stands at the box's max on the axis across, and on the one along.
    constexpr int kFace[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    // Two faces for each axis, with their corners ordered so that the cross product of a
    // triangle's first two edges points out of the box.
    for (int axis = 0; axis < 3; ++axis) {
        for (const bool high : {false, true}) {
            // Exchanging the two axes of the face turns it to the other side.
            const int across = (axis + (high ? 1 : 2)) % 3;
            const int along = (axis + (high ? 2 : 1)) % 3;
            for (const auto& [isAcross, isAlong] : kFace) {
                // Starts at the box's min and lifts only the coordinates that stand at its max.
                XVec3& corner = corners.emplace_back(box.min);
                if (high) corner[axis] = box.max[axis];
                if (isAcross) corner[across] = box.max[across];
                if (isAlong) corner[along] = box.max[along];
            }
        }
    }
}

Model MakeModel(std::string_view path) {
    const std::string name = CanonicalName(path);
    // A view into `name`, which has to live as long as the tests below use it.
    const std::string_view fileName = FileNamePart(name.c_str());
    Model model{.path = std::string(path)};
    // The order decides where several words fit: an effect is recognised by its folder before
    // anything else, and hands or glasses in the weapons folder do not become weapons.
    if (Has(name, "sfx/")) {
        MakeEffectModel(model, fileName);
    } else if (Has(fileName, "hands")) {
        MakeHands(model, fileName);
    } else if (Has(fileName, "glasses")) {
        // The front face at x = 10 is where the two eye tags lie, 45 to each side.
        model.AddPart({{{-5, -20, -90}, {10, 20, 90}}, kDarkMetal});
        AddTags(model, kGlassesTags);
    } else if (Has(name, "weapons/")) {
        MakeWeapon(model, fileName);
    } else if (Has(name, "players/") || Has(name, "characters/")) {
        // Also makes an instance start with glasses and hand out its vertices in world space.
        model.isCharacter = true;
        model.AddParts(kCharacter);
        AddTags(model, kCharacterTags);
        AddTags(model, kMuzzleTags, kCharacterHand);
    } else {
        MakeProp(model, fileName);
    }
    return model;
}

}  // namespace host
