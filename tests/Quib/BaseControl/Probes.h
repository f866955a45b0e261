#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Quib/Controls/IDeskTop.h"
#include "tests/support/ToolkitControls.h"

inline constexpr TEventCode kPing = 100;

/// Writes its name into a log when something happens to it, and then runs what the test has given it.
class CProbe : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CProbe);

    ~CProbe() override { Note("free"); }
    void Update() override;
    void DrawBorder(TPoint2D, const TRect2D&, CRendererWrapper&) override { Note("draw"); }
    int OnAnyObjectDestroying(CBaseEvent* event) override;
    int OnParentChanged(CBaseEvent* /*event*/) override { return Note("moved"); }
    void OnScreenPosChanged(int /*value*/) override { Note("placed"); }

    static inline std::vector<std::string> log;
    std::function<void()> then;
    int answer = kNotHandled;

protected:
    int Note(const std::string& what);

private:
    int OnPing() { return Note("ping"); }
    void OnDestroy() override { Note("end"); }
};

/// Takes the name by which the base control knows forms, and a form file if there is one.
class CProbeForm : public CProbe {
    OBJ_WITH_PROPS_DECL(CProbeForm);

    int InitInstance() override;

    static inline const char* file = nullptr;
    CProbe* ok = nullptr;
};

class CProbeDeskTop : public CProbe, public IDeskTop {
    OBJ_WITH_PROPS_DECL(CProbeDeskTop);

    int NotifyCreated(CBaseEvent* /*event*/) override { return Note("created"); }
    void FocusControl(CBaseControl* control) override { focused = control; }
    void ProcessFrame() override { UpdateTree(); }
    CDeskTop* AsDeskTop() override { return nullptr; }

    CBaseControl* focused = nullptr;
};

class ProbeTest : public ControlTest {
protected:
    using Log = std::vector<std::string>;

    ProbeTest();

    template <class T = CProbe>
    static T* Probe(const char* name, CBaseControl* parent = nullptr) {
        T* probe = Make<T>(parent);
        probe->SetName(name);
        CProbe::log.clear();
        return probe;
    }

    /// The entries since the last call that begin with `prefix`.
    static Log TakeLog(const std::string& prefix = "");
};
