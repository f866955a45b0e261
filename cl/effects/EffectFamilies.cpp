#include "cl/effects/EffectTable.h"

// A family is one source file of related types, and this is all that it shows of itself: a function named after the
// file, which adds its types to the table. They are declared here and in no header, so a new family rebuilds no other.

// The screen and the weather.
void AddScreenDrops(EffectTable& table);
void AddScreenFlashes(EffectTable& table);

// Weapons and their hits.
void AddBloodSpurts(EffectTable& table);
void AddBoneTrails(EffectTable& table);
void AddBouncingDebris(EffectTable& table);
void AddBulletHits(EffectTable& table);
void AddElectricWeapon(EffectTable& table);
void AddFuseSparks(EffectTable& table);
void AddHeavyGunBlasts(EffectTable& table);
void AddMuzzleFlash(EffectTable& table);
void AddMuzzleSmoke(EffectTable& table);
void AddProjectileTrails(EffectTable& table);
void AddScriptedView(EffectTable& table);
void AddShockBlast(EffectTable& table);
void AddSparks(EffectTable& table);
void AddTracer(EffectTable& table);
void AddWeaponFlames(EffectTable& table);
void AddWeaponTagEditor(EffectTable& table);

// Explosions, fire, smoke and debris.
void AddCarriedEmitters(EffectTable& table);
void AddDemolitions(EffectTable& table);
void AddFireSprites(EffectTable& table);
void AddFireballs(EffectTable& table);
void AddFireworks(EffectTable& table);
void AddFlyingSmoke(EffectTable& table);
void AddGroundBlasts(EffectTable& table);
void AddRubble(EffectTable& table);
void AddStandingEmitters(EffectTable& table);
void AddWrecks(EffectTable& table);

// Containers, water and vehicles.
void AddBlastFlashes(EffectTable& table);
void AddBurstingContainers(EffectTable& table);
void AddBursts(EffectTable& table);
void AddFragments(EffectTable& table);
void AddParticleModels(EffectTable& table);
void AddPlumeBlasts(EffectTable& table);
void AddShips(EffectTable& table);
void AddSplashesAndFoam(EffectTable& table);
void AddStunBoom(EffectTable& table);
void AddTankRocketBlasts(EffectTable& table);

// Characters, lightning, rain and power-ups.
void AddBodyArcs(EffectTable& table);
void AddBodyDressing(EffectTable& table);
void AddDuelist(EffectTable& table);
void AddInGameVideo(EffectTable& table);
void AddLightning(EffectTable& table);
void AddPowerUps(EffectTable& table);
void AddRainAndDust(EffectTable& table);
void AddSparkStreak(EffectTable& table);

void AddEffectFamilies(EffectTable& table) {
    // The screen and the weather.
    AddScreenDrops(table);
    AddScreenFlashes(table);

    // Weapons and their hits.
    AddBloodSpurts(table);
    AddBoneTrails(table);
    AddBouncingDebris(table);
    AddBulletHits(table);
    AddElectricWeapon(table);
    AddFuseSparks(table);
    AddHeavyGunBlasts(table);
    AddMuzzleFlash(table);
    AddMuzzleSmoke(table);
    AddProjectileTrails(table);
    AddScriptedView(table);
    AddShockBlast(table);
    AddSparks(table);
    AddTracer(table);
    AddWeaponFlames(table);
    AddWeaponTagEditor(table);

    // Explosions, fire, smoke and debris.
    AddCarriedEmitters(table);
    AddDemolitions(table);
    AddFireSprites(table);
    AddFireballs(table);
    AddFireworks(table);
    AddFlyingSmoke(table);
    AddGroundBlasts(table);
    AddRubble(table);
    AddStandingEmitters(table);
    AddWrecks(table);

    // Containers, water and vehicles.
    AddBlastFlashes(table);
    AddBurstingContainers(table);
    AddBursts(table);
    AddFragments(table);
    AddParticleModels(table);
    AddPlumeBlasts(table);
    AddShips(table);
    AddSplashesAndFoam(table);
    AddStunBoom(table);
    AddTankRocketBlasts(table);

    // Characters, lightning, rain and power-ups.
    AddBodyArcs(table);
    AddBodyDressing(table);
    AddDuelist(table);
    AddInGameVideo(table);
    AddLightning(table);
    AddPowerUps(table);
    AddRainAndDust(table);
    AddSparkStreak(table);
}
