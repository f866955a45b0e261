#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/IEventTypes.h"
#include "engine/IItemsTable.h"
#include "engine/IObstacleList.h"
#include "engine/IPlayerList.h"
#include "engine/ISurfaceManager.h"
#include "engine/ItemDatabase.h"

// The sample game's small tables. Their rows are public, so that a test can give itself others.

namespace host {

class Services;

/// A contact counts as the surface that is struck, and each surface is its own impact class; see Surface.
class SurfaceTable final : public ISurfaceManager {
public:
    explicit SurfaceTable(Services& services) : m_Services(services) {}

    int32_t GetContactType(int32_t /*surfaceA*/, int32_t surfaceB) override { return surfaceB; }
    /// "waves/physic/contact_concrete" and so on.
    SampleHandle GetContactSound(int32_t contactType, int32_t variant = 0) override;
    /// "mifs/sfx/concrete_contact_dust.mif" and so on.
    ModelHandle GetEffectModel(int32_t contactType) override;
    uint32_t GetEffectDuration(int32_t /*contactType*/) override { return effectDuration; }
    int32_t GetImpactClass(int32_t surface) override { return surface; }
    /// Lightning spares glass and the sky.
    int32_t TestSurface(int32_t surface) override;

    uint32_t effectDuration = 500;

private:
    Services& m_Services;
};

/// The weapons, which are the records with their own ids, and the ammunition and pickups that follow them.
class ItemTable final : public ItemDatabase {
public:
    struct Item {
        ItemRecord record;
        int32_t group = 0;
        bool excluded = true;
        int32_t ammoType = 0;
    };

    static constexpr int32_t kPistolAmmo = 32;
    static constexpr int32_t kRifleAmmo = 33;
    static constexpr int32_t kMachineGunAmmo = 34;
    static constexpr int32_t kRocketAmmo = 35;

    explicit ItemTable(Services& services);

    const ItemRecord* GetItem(TWeaponId weapon) override;
    const ItemRecord* FindRecord(int32_t id) override;
    int32_t GetWeaponGroup(TWeaponId weapon) override { return Describe(weapon).group; }
    bool IsWeaponExcluded(TWeaponId weapon) override { return Describe(weapon).excluded; }
    /// "models/weapons/NAME.mif".
    ModelHandle GetWeaponModel(int32_t weaponIndex) override;
    const char* GetWeaponTag(int32_t /*weaponIndex*/) override { return "tag_weapon1"; }
    void PrecacheItem(int32_t id) override;

    /// An empty item for an id that is no weapon's.
    const Item& Describe(TWeaponId weapon) const;
    /// Empty for an id that is no weapon's.
    std::string GetWeaponPath(TWeaponId weapon);

    std::map<int32_t, Item> items;

private:
    Services& m_Services;
};

/// What characters wear: "glasses", and "hidden_armor", which is not drawn.
class SlotItemTable final : public IItemsTable {
public:
    explicit SlotItemTable(Services& services);

    ModelHandle GetModelById(int32_t id) override;
    ModelHandle PrecacheItem(int32_t id) override;
    int32_t GetItemCount() override { return static_cast<int32_t>(items.size()); }
    const SlotItemRecord* FindItem(const char* name) override;

    std::vector<SlotItemRecord> items;

private:
    Services& m_Services;
};

/// What the player can carry: a key, papers and a medical kit, on the bits 0 to 2. Their pictures are
/// "textures/ui/items/NAME".
class Inventory final : public IPlayerList {
public:
    explicit Inventory(Services& services) : m_Services(services) {}

    bool IsValid() override { return !items.empty(); }
    void Validate() override;
    int32_t GetItemCount() override { return static_cast<int32_t>(items.size()); }
    const ItemDescription& GetItem(int32_t index) override { return items.at(static_cast<size_t>(index)); }

    std::vector<ItemDescription> items;

private:
    Services& m_Services;
};

/// Knows the words "playsound", "starttrail", "stoptrail" and "attachmodel".
class EventTypeTable final : public IEventTypes {
public:
    int32_t FindType(const char* word) override;
};

/// A file has one kind a line: `door attenuation=0.5`. Until one is loaded there are a door, a wall and a window.
class ObstacleTable final : public IObstacleList {
public:
    struct Kind {
        std::string name;
        float attenuation = 1.0f;
    };

    explicit ObstacleTable(Services& services) : m_Services(services) {}

    void Load(const char* path) override;
    int32_t First() override { return kinds.empty() ? kNoObstacle : 0; }
    int32_t Next(int32_t obstacle) override {
        return Find(obstacle) && Find(obstacle + 1) ? obstacle + 1 : kNoObstacle;
    }
    int32_t End() override { return kNoObstacle; }
    const char* GetName(int32_t obstacle) override { return Find(obstacle) ? Find(obstacle)->name.c_str() : nullptr; }
    float GetAttenuation(int32_t obstacle) override { return Find(obstacle) ? Find(obstacle)->attenuation : 1.0f; }

    std::vector<Kind> kinds = {{"door", 0.5f}, {"wall", 0.25f}, {"window", 0.75f}};

private:
    const Kind* Find(int32_t obstacle) const;

    Services& m_Services;
};

}  // namespace host
