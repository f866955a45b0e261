#pragma once

#include <cstdint>

class CClEntManager;

/// The window of time in which the player's objectives are on the screen. With "cl_use_hud_objectives" the current one
/// shows in elements of the HUD; otherwise the whole list is drawn directly. Times are the client timer's milliseconds.
class ObjectivesDisplay {
public:
    explicit ObjectivesDisplay(const CClEntManager& game) : m_Game(game) {}

    void Reset() { m_nStart = m_nEnd = 0; }
    /// Nothing happens while there is no current task.
    void ShowObjectives(uint32_t stayMs, uint32_t fadeMs);
    /// Keeps the window open while the player asks for it, is dead, or the game is over.
    void UpdateObjectivesDisplay();

    /// With each player state.
    void UpdateElements();
    void DrawObjectives() const;

    uint32_t m_nStart = 0;  ///< When the fading begins.
    uint32_t m_nEnd = 0;    ///< When the list is gone. The elements fade for "cl_hud_objective_fade_time" instead.

private:
    const CClEntManager& m_Game;
    uint32_t m_nLastUpdate = 0;
};

/// Prints the objectives, and which of them are accomplished.
void Cmd_Objectives();
