#pragma once

#include <bitset>
#include <functional>
#include <vector>

#include "engine/IEngineInput.h"
#include "host/services/Bindings.h"

class IEngineCommands;

namespace host {

class CallTrace;

/// Keys, mouse and bindings. What the window or a script feeds in waits for the module's next Update, which applies it
/// in order and queues the bound commands. A key changes at most once a frame, so that even the shortest press is seen:
/// its release waits for the next frame, while the other keys of this one go on.
class Input final : public IEngineInput {
public:
    Input(IEngineCommands& commands, CallTrace& trace) : m_Commands(commands), m_Trace(trace) {}

    /// A press of a key that is down already, such as the keyboard's repeat, is ignored.
    void Press(Key key) { m_Events.push_back({key, KeyEdge::Down}); }
    void Release(Key key) { m_Events.push_back({key, KeyEdge::Up}); }
    /// For a window that loses the focus.
    void ReleaseAll();
    /// Positive is away from the user.
    void TurnWheel(int32_t notches) { m_Pending.wheel += notches * kWheelNotch; }
    void MoveMouse(int32_t dx, int32_t dy);
    /// Whether presses or releases still wait for a frame.
    bool HasPendingKeys() const { return !m_Events.empty(); }

    void Update() override;
    bool IsKeyDown(Key key) override;
    bool WasKeyPressed(Key key) override;
    /// A key whose binding works over the interface too, such as the console's or the screenshot's, is the engine's and
    /// no input to the interface: a screenshot of the briefing does not end it.
    bool AnyInput() override;
    int32_t GetMouseDeltaX() override { return m_Motion.dx; }
    int32_t GetMouseDeltaY() override { return m_Motion.dy; }
    int32_t GetCursorPos() override { return m_Motion.wheel; }
    void SetCaptureMode(bool capture) override;
    /// SetCaptureMode(false) for the engine's own use, which the call trace does not take for the client's.
    void EndCapture();
    bool IsCaptureMode() override { return m_bCapturing; }
    bool GetCapturedKey(Key& key, KeyEdge edge = KeyEdge::Down) override;
    void GetKeyNames(Key key, XString& name, XString& displayName) override;
    Key KeyNameToCode(const XString& name) override;
    Key FindKeyForCommand(const XString& command, KeyEdge edge = KeyEdge::Down) override;
    void BindKey(KeyEdge edge, Key key, const char* command, bool temporary, bool executeInConsole) override;
    void UnbindCommand(const XString& command) override;

    Bindings bindings;
    /// Whether the console, a form or the toolkit has the keyboard: the module's Client_IsUIActive.
    std::function<bool()> isInterfaceActive;
    /// Hears Escape before it becomes the menu key, and says whether it used the key up.
    std::function<bool()> takesEscape;

private:
    struct Event {
        Key key;
        KeyEdge edge;
    };

    struct Motion {
        int32_t dx = 0;
        int32_t dy = 0;
        int32_t wheel = 0;
    };

    void UpdateWheelKeys();
    void Apply(Event event);
    void RunBinding(Event event);

    IEngineCommands& m_Commands;
    CallTrace& m_Trace;
    std::vector<Event> m_Events;
    std::vector<Event> m_Applying;  ///< the events that `Update` applies, apart from those that come meanwhile
    std::bitset<kKeyCount> m_Down;
    std::bitset<kKeyCount> m_Changed;
    /// Keys whose press went to the game, so that their release has to.
    std::bitset<kKeyCount> m_HeldInGame;
    Motion m_Pending;
    Motion m_Motion;
    bool m_bCapturing = false;
    Key m_CapturedKey = Key::None;
};

}  // namespace host
