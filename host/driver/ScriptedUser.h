#pragma once

#include <span>
#include <string_view>

#include "engine/Keys.h"
#include "platform/Window.h"

namespace host {

class ManualWindow;
class Session;

/// Does what a person at the window would do, on a fixed time step. Each action runs the frames that it takes.
class ScriptedUser {
public:
    static constexpr int kFrameMs = 20;

    ScriptedUser(Session& session, ManualWindow& window) : m_Session(session), m_Window(window) {}

    /// Rounds up to whole frames.
    void Wait(int milliseconds);
    /// Runs the frames in which an input is taken in, acted on and shown.
    void Settle();

    void MovePointer(platform::Point position);
    /// One frame with the key's new state.
    void SetKey(Key key, bool down);
    /// A press and a release. After a mouse button the pointer rests until the toolkit has delivered its click.
    void Tap(Key key);
    /// Presses and releases each key in turn, all before one frame, as a quick typist does at a low frame rate.
    void TapAtOnce(std::span<const Key> keys);
    void Drag(platform::Point from, platform::Point to);
    void TurnWheel(int notches);
    void Type(std::string_view ansi);

private:
    /// The key and the character that it types.
    void SendKey(Key key, bool down);

    Session& m_Session;
    ManualWindow& m_Window;
};

}  // namespace host
