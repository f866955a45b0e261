/*
 * Plays a person's actions into the session as input calls, and runs the frames between them on a
 * clock that is moved by hand. Input reaches the session at once, but takes effect only in the
 * frames that Wait then runs. Wait ends early once the session has stopped.
 */
#include "host/driver/ScriptedUser.h"

#include "host/driver/Session.h"
#include "host/services/ManualWindow.h"

namespace host {
namespace {

/// The toolkit waits this long for the second half of a double click.
constexpr int kClickDelayMs = 250;
constexpr int kDragSteps = 4;

}  // namespace

void ScriptedUser::Wait(int milliseconds) {
    // The clock moves before each frame. A wait of 250 ms runs 13 frames, which is 260 ms; zero or
    // less runs none.
    for (; milliseconds > 0 && m_Session.IsRunning(); milliseconds -= kFrameMs) {
        m_Window.AdvanceClock(kFrameMs);
        m_Session.RunFrame();
    }
}

void ScriptedUser::Settle() {
    Wait(2 * kFrameMs);
}

void ScriptedUser::MovePointer(platform::Point position) {
    // Read before the pointer is set, because the session is told the movement and not the
    // position.
    const platform::Point previous = m_Window.GetPointerPosition();
    m_Window.SetPointerPosition(position);
    m_Session.OnMouseMove({position.x - previous.x, position.y - previous.y});
    Wait(kFrameMs);
}

void ScriptedUser::SetKey(Key key, bool down) {
    SendKey(key, down);
    Wait(kFrameMs);
}

void ScriptedUser::SendKey(Key key, bool down) {
    m_Session.OnKey(key, down);
    // Asked after OnKey, which has entered the key into the keyboard's state by then. A release
    // types nothing.
    if (const auto character = m_Session.GetKeyboard().PrintedCharacter(key); character && down) {
        m_Session.OnCharacter(*character);
    }
}

void ScriptedUser::Tap(Key key) {
    SetKey(key, true);
    SetKey(key, false);
    // Relies on the order of Key: whatever stands from MouseLeft on counts as a mouse button.
    if (key >= Key::MouseLeft) Wait(kClickDelayMs);
    Settle();
}

void ScriptedUser::TapAtOnce(std::span<const Key> keys) {
    for (const Key key : keys) {
        SendKey(key, true);
        SendKey(key, false);
    }
    Wait(kFrameMs);
}

void ScriptedUser::Drag(platform::Point from, platform::Point to) {
    MovePointer(from);
    SetKey(Key::MouseLeft, true);
    for (int step = 1; step <= kDragSteps; ++step) {
        // Multiplying before dividing makes the last step land exactly on the target: from 0 to
        // 100 the pointer stops at 25, 50, 75 and 100.
        MovePointer({from.x + (to.x - from.x) * step / kDragSteps, from.y + (to.y - from.y) * step / kDragSteps});
    }
    SetKey(Key::MouseLeft, false);
    Wait(kClickDelayMs);
}

void ScriptedUser::TurnWheel(int notches) {
    m_Session.OnWheel(notches);
    Settle();
}

void ScriptedUser::Type(std::string_view ansi) {
    for (const char character : ansi) {
        m_Session.OnCharacter(character);
        Wait(kFrameMs);
    }
    Settle();
}

}  // namespace host
