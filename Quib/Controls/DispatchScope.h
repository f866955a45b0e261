#pragma once

class CBaseControl;

/// While one of these exists, the memory of destroyed controls is kept, so code that calls a handler can afterwards ask
/// `IsAlive` of any control it was holding. Events, updates, drawing and walks over children all open one.
class DispatchScope {
public:
    // Inline, since every control opens some in every frame.
    DispatchScope() { ++s_depth; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    ~DispatchScope() {
        if (s_depth == 1 && s_hasDestroyed) DeleteDestroyed();
        --s_depth;
    }

    /// Takes over a destroyed control, and deletes it when the outermost scope ends.
    void DeleteLater(CBaseControl* control) const;
    /// Whether a scope exists, inside which one more changes nothing.
    static bool IsOpen() { return s_depth > 0; }

private:
    /// Runs while the outermost scope is still open, since a destructor may destroy further controls.
    static void DeleteDestroyed();

    static inline int s_depth = 0;
    static inline bool s_hasDestroyed = false;  ///< whether `DeleteLater` has been given any that wait
};
