#pragma once

#include <string>
#include <vector>

#include "Quib/Controls/BaseControl.h"
#include "tests/support/ToolkitRig.h"

/// The fixture of all tests of controls: the whole toolkit is started, and is shut down afterwards with every control
/// that the test has left. There is no desktop until `MakeDeskTop`.
class ControlTest : public ToolkitTest {
protected:
    ControlTest();
    ~ControlTest() override;

    template <class T = CBaseControl>
    static T* Make(CBaseControl* parent = nullptr) {
        return CreateControl<T>(parent);
    }

    template <class T = CBaseControl>
    static T* Make(CBaseControl* parent, TPoint2D pos, TPoint2D size) {
        T* control = Make<T>(parent);
        control->SetPos(pos.x, pos.y);
        control->SetSize(size.x, size.y);
        return control;
    }

    /// As large as the renderer's screen.
    template <class T>
    T* MakeDeskTop() {
        return static_cast<T*>(MakeDeskTop(T::kClassName));
    }
    CBaseControl* MakeDeskTop(const char* className);

    /// Lets time pass, then updates and draws the desktop. `renderer` holds that frame alone.
    void RunFrame(int ms = 10);
    /// The same for a tree that lies on no desktop.
    void RunFrame(CBaseControl* top, int ms = 10);

    /// These go straight to the control, past the desktop, and return its answer.
    static int SendMouse(CBaseControl* target, TEventCode code, TPoint2D point = {},
                         TButtonMask buttons = Button::Left);
    static int SendKey(CBaseControl* target, TEventCode code, uint32_t key, TButtonMask modifiers = {});

    /// The object text of a control and of its descendants, as the designer would save it.
    static std::string ObjectTextOf(CBaseControl* top);
    static int LiveObjectCount();
    /// Destroys the controls that nothing owns, the desktop apart.
    static void DestroyStrays();
};

/// For matchers.
std::vector<CBaseControl*> ToVector(const ControlList& controls);
/// Position and size, in the parent's client coordinates.
TRect2D BoundsOf(const CBaseControl* control);
