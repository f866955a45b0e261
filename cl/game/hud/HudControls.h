#pragma once

#include <array>

#include "cl/hud/CHUD.h"

/// The indices of the elements that the game addresses, as the HUD of the moment has them. HudControls.cpp has their
/// names in the script.
struct HudControls {
    void Find(CHUD& hud);

    // Weapon and ammunition.
    int ammoInfo = kNoElement;
    int ammo = kNoElement;
    int ammoClip = kNoElement;
    int ammoType = kNoElement;
    int scope = kNoElement;
    int weaponSelector = kNoElement;
    int grenadeHe = kNoElement;
    int grenadeStun = kNoElement;
    int grenadeMolotov = kNoElement;
    int grenadeHeCount = kNoElement;
    int grenadeStunCount = kNoElement;
    int grenadeMolotovCount = kNoElement;

    // Health and energy.
    int health = kNoElement;
    int healthIcon = kNoElement;
    int armor = kNoElement;
    int psychicEnergy = kNoElement;
    int psychicEnergyCheck = kNoElement;

    // The rewards for skill.
    int knifeHitCounter = kNoElement;
    int headshotCounter = kNoElement;
    int knifeHitTimer = kNoElement;
    int headshotTimer = kNoElement;
    int tripleHeadshots = kNoElement;
    int berserk = kNoElement;
    int sniper = kNoElement;

    // The mission.
    int missionTimer = kNoElement;
    int objectiveHeader = kNoElement;
    int taskPad = kNoElement;
    int objectiveText = kNoElement;

    // Messages.
    int help = kNoElement;
    int helpSlot = kNoElement;
    int textServer = kNoElement;
    int nameString = kNoElement;
    int dialogSlot = kNoElement;
    int dialogBack = kNoElement;
    int technicsUse = kNoElement;
    int technicsUseBack = kNoElement;
    int placeAndTime = kNoElement;
    int tutorialDesc = kNoElement;

    // The periscope.
    int torpedoReady = kNoElement;
    std::array<int, 4> torpedoes = {kNoElement, kNoElement, kNoElement, kNoElement};
};
