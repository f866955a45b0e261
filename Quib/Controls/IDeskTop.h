#pragma once

class CBaseControl;
class CDeskTop;

/// All that the base control and the manager know of the desktop. The class that the start-up block names as the
/// desktop is a control that implements this.
class IDeskTop {
public:
    /// Moves the keyboard focus to `control`, or to nothing.
    virtual void FocusControl(CBaseControl* control) = 0;
    virtual void ProcessFrame() = 0;
    /// What becomes `g_toolkit.pDeskTop`, for the code that knows the class.
    virtual CDeskTop* AsDeskTop() = 0;

protected:
    ~IDeskTop() = default;
};

/// Null until `CreateDesktop` has made it, and so during its own `InitInstance`.
CBaseControl* GetDeskTopControl();
