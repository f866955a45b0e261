#pragma once

#include <cstdint>

#include "engine/UserCommand.h"

struct PlayerState;

/// Turns the held buttons and the mouse into commands for the server, and remembers the latest of them so that the one
/// that the server acknowledges can be found. Angles are in degrees.
class PlayerInput {
public:
    static constexpr int32_t kCommandCount = 64;
    static constexpr int32_t kNoCommand = -1;
    static constexpr float kMaxLookUD = 89.99f;

    PlayerInput();

    /// Back to the first command of a level.
    void Reset();

    /// Turns the look by the mouse and the rotation keys. True when the mouse has moved.
    bool ReadLook(const PlayerState& state);
    /// Fills the command's buttons and its three moves from what is held.
    void ReadButtons(const PlayerState& state, UserCommand& command);
    /// Lets go of every button, for a command that does not read them.
    void IgnoreButtons();
    /// Adds the look, whether or not the input was read. In an intermission it cuts the buttons down instead.
    void AddLook(const PlayerState& state, UserCommand& command) const;
    /// Adds what every command carries.
    void FinishCommand(UserCommand& command) const;
    /// Keeps the command and moves on to the next sequence. Returns the kept command that the server has acknowledged:
    /// null when there is none, or when it is so old that it has been overwritten.
    UserCommand* Store(const UserCommand& command, bool demo);

    void Acknowledge(int32_t sequence);
    /// Applies the server's correction of the look, and takes it out of the state.
    void CorrectLook(PlayerState& state);

    /// The ring's entry for the acknowledged command, whatever it holds by now; the last one while there is none.
    const UserCommand& GetAcknowledgedEntry() const { return m_Commands[m_nAckCommand & (kCommandCount - 1)]; }
    /// Whether the run key is held, or the toggle ran the last command that read the buttons.
    bool IsRunHeld() const { return ButtonBits.Has(InputButton::Run) || m_bToggleRan; }

    InputButtons ButtonBits;
    bool m_bRunToggle = false;
    uint32_t m_nShowPlayerListUntil = 0;  ///< Client time, in milliseconds.

    float m_fLookUD = 0.0f;
    float m_fLookLR = 0.0f;
    float m_fLookUDRaw = 0.0f;  ///< These two are where the smoothing leads the look.
    float m_fLookLRRaw = 0.0f;

    UserCommand m_Commands[kCommandCount];  ///< By sequence, modulo the count.
    UserCommand m_DemoCommand;              ///< The only one kept while a demo plays.
    int32_t m_nCommandCounter = 0;          ///< The sequence of the next command.
    int32_t m_nAckCommand = kNoCommand;

private:
    void LimitLook(const PlayerState& state);

    /// The toggle's part of the run key: set by a command that reads the buttons with the toggle on, and let go with
    /// the buttons. Only the command carries it, so that the run stops with the toggle.
    bool m_bToggleRan = false;
};
