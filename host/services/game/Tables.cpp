/*
 * Holds the game's fixed tables of surfaces, weapons, items, carried things, event words and
 * obstacles, and turns their names into the paths of sounds, models and pictures. Constant arrays
 * at the top fill the item tables, and a row's place in its array decides its id, so the order of
 * rows matters. Handles come from the services when a lookup asks for them. Obstacles are the
 * exception to the constant data: they are read from a file.
 */
#include "host/services/game/Tables.h"

#include "base/Text.h"
#include "host/services/Fields.h"
#include "host/services/Lines.h"
#include "host/services/Services.h"
#include "host/services/scene/Surface.h"

namespace host {
namespace {

constexpr bool kInSelector = true;

struct WeaponRow {
    const char* name;
    int32_t group;
    int32_t ammoType;
    // Rows that leave this out stay out of the selector.
    bool inSelector = false;
};

constexpr int32_t kPistol = ItemTable::kPistolAmmo;
constexpr int32_t kRifle = ItemTable::kRifleAmmo;
constexpr int32_t kBelt = ItemTable::kMachineGunAmmo;
constexpr int32_t kRocket = ItemTable::kRocketAmmo;

/// In the order of TWeaponId, from Melee on. Few are in the selector, since each costs the HUD three transitions.
constexpr WeaponRow kWeapons[] = {
    {"knife", 1, 0, kInSelector},
    {"molotov", 5, 0},
    {"grenade", 5, 0},
    {"grenade_stun", 5, 0},
    {"walter", 2, kPistol},
    {"luger", 2, kPistol, kInSelector},
    {"colt", 2, kPistol},
    {"ithaca37", 3, kRifle},
    {"k98", 3, kRifle, kInSelector},
    {"k98_sniper", 3, kRifle},
    {"svt40", 3, kRifle},
    {"svt40_nosniper", 3, kRifle},
    {"b41", 3, kRifle},
    {"m1918", 4, kRifle},
    {"mp40", 4, kPistol, kInSelector},
    {"stg44", 4, kRifle, kInSelector},
    {"fg42", 4, kRifle},
    {"ppsh", 4, kPistol},
    {"thompson", 4, kPistol},
    {"mg42", 5, kBelt},
    {"mgdp", 5, kBelt},
    {"panzer", 5, kRocket, kInSelector},
    {"ball_lightning", 5, kRocket},
    {"phenix", 5, kRocket},
    {"cannon", 5, kRocket},
    {"cannon_light", 5, kRocket},
    {"bludgeon", 1, 0},
    {"butt", 1, 0},
    {"biggun", 5, kBelt},
    {"biggun_grenade", 5, kRocket},
};
// A row too many or too few would shift ids or leave some without an item, so the count is checked
// when compiling.
static_assert(std::size(kWeapons) == kWeaponCount - 1);

/// From ItemTable::kPistolAmmo on.
constexpr const char* kOtherItems[] = {"ammo_pistol", "ammo_rifle", "ammo_belt", "ammo_rocket", "medkit", "armor"};

// Inventory::Validate lists them in this order. The names also form the paths of their pictures.
constexpr const char* kCarriedItems[] = {"key", "papers", "medkit"};

ItemRecord MakeRecord(const std::string& name, ItemRecordFlags flags = {}) {
    return {name, "item_" + name, flags};
}

std::string SurfaceName(int32_t surface) {
    return std::string(NameOfSurface(static_cast<Surface>(surface)));
}

}  // namespace

SampleHandle SurfaceTable::GetContactSound(int32_t contactType, int32_t /*variant*/) {
    // A surface without a name gives an empty string, which must not reach the path: it would ask
    // for "contact_" with nothing after it.
    const std::string name = SurfaceName(contactType);
    return name.empty() ? kNoHandle : m_Services.sound.Obtain(("waves/physic/contact_" + name).c_str());
}

ModelHandle SurfaceTable::GetEffectModel(int32_t contactType) {
    const std::string name = SurfaceName(contactType);
    return name.empty() ? kNoHandle : m_Services.resources.Obtain("mifs/sfx/" + name + "_contact_dust.mif");
}

int32_t SurfaceTable::TestSurface(int32_t surface) {
    return static_cast<Surface>(surface) == Surface::Glass || static_cast<Surface>(surface) == Surface::Sky;
}

ItemTable::ItemTable(Services& services) : m_Services(services) {
    int32_t id = static_cast<int32_t>(TWeaponId::Melee);
    for (const WeaponRow& row : kWeapons) {
        // Ids count up from Melee, so "luger", the sixth row, gets Melee + 5. Its record holds the
        // names "luger" and "item_luger". The third value is the opposite of the row's flag: it is
        // true for a weapon that the selector leaves out.
        items[id++] = {MakeRecord(row.name, ItemRecordFlag::Selectable), row.group, !row.inSelector, row.ammoType};
    }
    id = kPistolAmmo;
    // Numbers the names upwards from kPistolAmmo, so "ammo_rifle" gets the id after it. The
    // ammunition constants that the weapon rows use have to agree with this order.
    for (const char* name : kOtherItems) items[id++] = {MakeRecord(name)};
}

const ItemRecord* ItemTable::GetItem(TWeaponId weapon) {
    // Only ids that have a weapon bit are looked up here. FindRecord has no such check and also
    // finds ammunition, the medkit and armor.
    return WeaponBit(weapon) != 0 ? FindRecord(static_cast<int32_t>(weapon)) : nullptr;
}

const ItemRecord* ItemTable::FindRecord(int32_t id) {
    const auto found = items.find(id);
    return found == items.end() ? nullptr : &found->second.record;
}

ModelHandle ItemTable::GetWeaponModel(int32_t weaponIndex) {
    return m_Services.resources.Obtain(GetWeaponPath(static_cast<TWeaponId>(weaponIndex)));
}

void ItemTable::PrecacheItem(int32_t id) {
    m_Services.trace.Note("PrecacheItem", id);
}

const ItemTable::Item& ItemTable::Describe(TWeaponId weapon) const {
    // Lives as long as the program, so an unknown weapon can be answered with a reference to an
    // empty item instead of null.
    static const Item kNone;
    const auto found = items.find(static_cast<int32_t>(weapon));
    return found == items.end() ? kNone : found->second;
}

std::string ItemTable::GetWeaponPath(TWeaponId weapon) {
    const ItemRecord* record = GetItem(weapon);
    // "mp40" gives "models/weapons/mp40.mif"; an id without a weapon record gives an empty path.
    return record ? "models/weapons/" + std::string(record->name) + ".mif" : "";
}

// An item's id is its index here: "glasses" is 0 and "hidden_armor" is 1.
SlotItemTable::SlotItemTable(Services& services)
    : items{{.name = "glasses"}, {.name = "hidden_armor", .flags = SlotItemFlag::NotDrawn}}, m_Services(services) {}

ModelHandle SlotItemTable::GetModelById(int32_t id) {
    // The cast makes a negative id huge, so one comparison refuses both ends of the range.
    if (static_cast<size_t>(id) >= items.size()) return kNoHandle;
    SlotItemRecord& item = items[static_cast<size_t>(id)];
    item.model = m_Services.resources.Obtain("models/items/" + std::string(item.name) + ".mif");
    return item.model;
}

ModelHandle SlotItemTable::PrecacheItem(int32_t id) {
    m_Services.trace.Note("PrecacheSlotItem", id);
    return GetModelById(id);
}

const SlotItemRecord* SlotItemTable::FindItem(const char* name) {
    for (size_t id = 0; id < items.size(); ++id) {
        if (items[id].name != ViewOf(name)) continue;
        // Called for its side effect: it stores the model's handle in the record, which the caller
        // would otherwise get without it.
        GetModelById(static_cast<int32_t>(id));
        return &items[id];
    }
    return nullptr;
}

void Inventory::Validate() {
    items.clear();
    // The elements are copied into strings so that the path can be joined with +.
    for (const std::string name : kCarriedItems) {
        items.push_back({.picture = m_Services.renderer.textures.Load("textures/ui/items/" + name),
                         .pickupSound = m_Services.sound.Obtain("waves/items/pickup"),
                         .ownedBit = GetItemCount()});
    }
}

int32_t EventTypeTable::FindType(const char* word) {
    constexpr std::pair<const char*, int32_t> kTypes[] = {{"playsound", kEventPlaySound},
                                                          {"starttrail", kEventStartTrail},
                                                          {"stoptrail", kEventStopTrail},
                                                          {"attachmodel", kEventAttachModel}};
    for (const auto& [name, type] : kTypes) {
        // Case is ignored, so "PlaySound" matches too. A word that is not in the list gives 0.
        if (EqualsNoCase(name, ViewOf(word))) return type;
    }
    return 0;
}

void ObstacleTable::Load(const char* path) {
    m_Services.trace.Note("LoadObstacles", path);
    const std::optional<std::string> text = platform::ReadWholeFile(ViewOf(path));
    // When the file cannot be read, the kinds loaded before stay in use; they are cleared only
    // after this.
    if (!text) return;

    kinds.clear();
    for (const std::string_view line : ContentLines(*text)) {
        Fields fields(line);
        // An obstacle's number is the place of its line among the content lines, from 0. A line
        // without `attenuation` gets 1.
        kinds.push_back({std::string(fields.Word(0)), fields.Get("attenuation", 1.0f)});
    }
}

const ObstacleTable::Kind* ObstacleTable::Find(int32_t obstacle) const {
    // A negative number is refused as too large. The pointer holds only until the next Load clears
    // the kinds.
    return static_cast<size_t>(obstacle) < kinds.size() ? &kinds[static_cast<size_t>(obstacle)] : nullptr;
}

}  // namespace host
