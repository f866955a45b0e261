#pragma once

#include <cstdint>

#include "base/FixedString.h"
#include "engine/Keys.h"

/// The movement of a key that a command is bound to.
enum class KeyEdge : int32_t { Up = 0, Down = 2 };

/// Keyboard, mouse and key bindings. Every answer is about the frame that the last Update began.
class IEngineInput {
public:
    /// The wheel's movement for one notch.
    static constexpr int32_t kWheelNotch = 120;

    virtual void Update() = 0;

    /// Any number is accepted; one that is no key is never down.
    virtual bool IsKeyDown(Key key) = 0;
    /// True only in the frame in which the key went down.
    virtual bool WasKeyPressed(Key key) = 0;
    virtual bool AnyInput() = 0;
    virtual int32_t GetMouseDeltaX() = 0;
    virtual int32_t GetMouseDeltaY() = 0;
    /// Despite its name: the signed movement of the wheel, 0 for none.
    virtual int32_t GetCursorPos() = 0;

    /// In capture mode the engine keeps all input to itself and waits for a key; forms and toolkit stand still.
    virtual void SetCaptureMode(bool capture) = 0;
    virtual bool IsCaptureMode() = 0;
    /// True, with the key, once one was captured.
    virtual bool GetCapturedKey(Key& key, KeyEdge edge = KeyEdge::Down) = 0;

    /// The name that bindings use and the one that the player is shown. A key without names leaves both as they are.
    virtual void GetKeyNames(Key key, XString& name, XString& displayName) = 0;
    /// Key::Unknown for a name that is no key's.
    virtual Key KeyNameToCode(const XString& name) = 0;

    /// Key::Unknown when nothing is bound to the command.
    virtual Key FindKeyForCommand(const XString& command, KeyEdge edge = KeyEdge::Down) = 0;
    /// With `executeInConsole` the key also works while the console is open.
    virtual void BindKey(KeyEdge edge, Key key, const char* command, bool temporary, bool executeInConsole) = 0;
    virtual void UnbindCommand(const XString& command) = 0;

    bool IsShiftDown() { return IsKeyDown(Key::LeftShift) || IsKeyDown(Key::RightShift); }
    bool IsCtrlDown() { return IsKeyDown(Key::LeftCtrl) || IsKeyDown(Key::RightCtrl); }

protected:
    ~IEngineInput() = default;
};
