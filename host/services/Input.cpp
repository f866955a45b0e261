/*
 * Turns queued key events and mouse motion into a state that holds for one frame, and runs the
 * commands bound to the keys. Press, Release and the mouse calls only collect; Update then
 * replaces the motion, works out the wheel keys and passes each event that may take effect to
 * Apply. Apply records the change and gives a press to the key capture, to the Escape handling or
 * to RunBinding, while releases go straight to RunBinding. The queries answer from the state that
 * the last Update left.
 */
#include "host/services/Input.h"

#include <utility>

#include "base/Text.h"
#include "engine/IEngineCommands.h"
#include "host/services/CallTrace.h"
#include "host/services/KeyNames.h"

namespace host {
namespace {

/// Numbers that are no key share the bit of Key::None, which is never set.
size_t BitOf(Key key) {
    const auto number = static_cast<size_t>(key);
    return number < kKeyCount ? number : 0;
}

}  // namespace

void Input::ReleaseAll() {
    // Queued presses are dropped first, or they could put a key down again after its release. The
    // releases are themselves only queued, so the keys stay down until the next Update.
    m_Events.clear();
    for (size_t bit = 0; bit < m_Down.size(); ++bit) {
        if (m_Down[bit]) Release(static_cast<Key>(bit));
    }
}

void Input::MoveMouse(int32_t dx, int32_t dy) {
    m_Pending.dx += dx;
    m_Pending.dy += dy;
}

void Input::Update() {
    m_Changed.reset();
    m_Motion = std::exchange(m_Pending, {});
    UpdateWheelKeys();

    // A key's second change in a frame waits for the next, and so does what follows of that key; the other keys go on.
    // They are applied from a list of their own, which keeps its room from one frame to the next.
    std::bitset<kKeyCount> waiting;
    m_Applying.swap(m_Events);
    for (const Event event : m_Applying) {
        const size_t bit = BitOf(event.key);
        const bool changes = IsKeyDown(event.key) != (event.edge == KeyEdge::Down);
        // Once one event of a key waits, its later ones must too. For W down, up, down in one
        // frame the first is applied and the up waits; the second down would look like a repeat,
        // as W is still down, and be lost if it were not held back.
        waiting[bit] = waiting[bit] || (changes && m_Changed[bit]);
        if (waiting[bit]) {
            m_Events.push_back(event);
        } else {
            Apply(event);
        }
    }
    m_Applying.clear();
}

void Input::UpdateWheelKeys() {
    // Last frame's wheel key is let go before the new press, so that turning on in the next frame
    // counts as a fresh press. Several notches within one frame make a single press.
    Apply({Key::WheelUp, KeyEdge::Up});
    Apply({Key::WheelDown, KeyEdge::Up});
    if (m_Motion.wheel != 0) Apply({m_Motion.wheel > 0 ? Key::WheelUp : Key::WheelDown, KeyEdge::Down});
}

void Input::Apply(Event event) {
    const size_t bit = BitOf(event.key);
    const bool down = event.edge == KeyEdge::Down;
    if (bit == 0 || m_Down[bit] == down) return;
    m_Down[bit] = down;
    m_Changed[bit] = true;

    if (down && m_bCapturing) {
        // Only the first press is kept until GetCapturedKey collects it. Later presses are
        // swallowed without running their bindings, but releases still reach RunBinding.
        if (m_CapturedKey == Key::None) m_CapturedKey = event.key;
    } else if (down && event.key == Key::Escape) {
        if (!takesEscape || !takesEscape()) m_Commands.ExecuteText("togglemenu");
    } else {
        RunBinding(event);
    }
}

void Input::RunBinding(Event event) {
    const size_t bit = BitOf(event.key);
    // The press decides for its release as well. If W goes down in the game and the console opens
    // before it comes up, its release command still runs; a key pressed over the interface does
    // not run its release command in the game, unless that binding works in the console.
    if (event.edge == KeyEdge::Down) m_HeldInGame[bit] = !isInterfaceActive || !isInterfaceActive();

    const Bindings::Binding* binding = bindings.Find(event.key, event.edge);
    if (binding && (m_HeldInGame[bit] || binding->inConsole)) m_Commands.ExecuteText(binding->command.c_str());
    if (event.edge == KeyEdge::Up) m_HeldInGame[bit] = false;
}

bool Input::IsKeyDown(Key key) {
    return m_Down[BitOf(key)];
}

bool Input::AnyInput() {
    // Starts at 1 because bit 0 stands for no key.
    for (size_t bit = 1; bit < m_Down.size(); ++bit) {
        if (!m_Down[bit]) continue;
        const Bindings::Binding* binding = bindings.Find(static_cast<Key>(bit), KeyEdge::Down);
        if (!binding || !binding->inConsole) return true;
    }
    return false;
}

bool Input::WasKeyPressed(Key key) {
    return IsKeyDown(key) && m_Changed[BitOf(key)];
}

void Input::SetCaptureMode(bool capture) {
    m_Trace.Note("SetCaptureMode", capture);
    m_bCapturing = capture;
    m_CapturedKey = Key::None;
}

void Input::EndCapture() {
    m_bCapturing = false;
    m_CapturedKey = Key::None;
}

bool Input::GetCapturedKey(Key& key, KeyEdge edge) {
    // Asked with KeyEdge::Up, the captured key is held back until it is no longer down. Handing it
    // out clears it, so each capture is reported once, and capture mode stays on.
    if (m_CapturedKey == Key::None || (edge == KeyEdge::Up && IsKeyDown(m_CapturedKey))) return false;
    key = std::exchange(m_CapturedKey, Key::None);
    return true;
}

void Input::GetKeyNames(Key key, XString& name, XString& displayName) {
    if (NameOfKey(key).empty()) return;
    name = ScriptNameOfKey(key);
    displayName = ShownNameOfKey(key);
}

Key Input::KeyNameToCode(const XString& name) {
    return KeyOfName(name);
}

Key Input::FindKeyForCommand(const XString& command, KeyEdge edge) {
    return bindings.FindKey(command, edge);
}

void Input::BindKey(KeyEdge edge, Key key, const char* command, bool temporary, bool executeInConsole) {
    m_Trace.Note("BindKey", edge, key, command, temporary, executeInConsole);
    if (BitOf(key) != 0) bindings.Bind(key, edge, {std::string(ViewOf(command)), executeInConsole}, temporary);
}

void Input::UnbindCommand(const XString& command) {
    m_Trace.Note("UnbindCommand", command.View());
    bindings.UnbindCommand(command);
}

}  // namespace host
