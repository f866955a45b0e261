#pragma once

#include "engine/TWeaponId.h"

class CClEntManager;

/// A column with a picture for each weapon that the player holds, and a frame on the selected one. The pictures are the
/// script's sprites "select_" plus the weapon's name, with the transitions "appear", "appear_noammo" and "disappear".
class WeaponSelector {
public:
    explicit WeaponSelector(const CClEntManager& game) : m_Game(game) {}

    void Reset() { m_bOpen = m_bSelecting = false; }
    bool IsOpen() const { return m_bOpen; }

    /// Lays the column out anew.
    void ShowWeaponSelector();
    void HideWeaponSelector();
    /// Asks the game for the selected weapon.
    void ConfirmWeaponSelection();
    /// Once a frame: with "cl_permanent_selector" the column follows the player; without, it closes.
    void UpdateWeaponSelection();

    bool m_bSelecting = false;  ///< A choice is being made, which the first attack confirms.
    TWeaponId m_nSelectedWeapon = TWeaponId::None;

private:
    const CClEntManager& m_Game;
    bool m_bOpen = false;
};
