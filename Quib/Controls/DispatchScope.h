#pragma once

class CBaseControl;

/// While one of these exists, the memory of destroyed controls is kept, so code that calls a handler can afterwards ask
/// `IsAlive` of any control it was holding. Events, updates, drawing and walks over children all open one.
class DispatchScope {
public:
    DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    ~DispatchScope();

    /// Takes over a destroyed control, and deletes it when the outermost scope ends.
    void DeleteLater(CBaseControl* control) const;
};
