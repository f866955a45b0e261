#pragma once

class CBaseControl;
class TSmartStr;
struct TToolkitContext;

/// The one factory of controls, which also makes and drives the desktop.
class CQuib_Manager {
public:
    /// Constructs and initialises a control, and hands it to `parent` if there is one. Null on failure.
    CBaseControl* CreateControl(const char* className, CBaseControl* parent);
    /// Announces the control's end to it and its ancestors, detaches it and destroys its children. Its memory is freed
    /// when the outermost `DispatchScope` ends. Anything but a live control is ignored.
    void DestroyControl(CBaseControl* control);

    /// Of the class that the start-up block names; -1 when there is a desktop already.
    int CreateDesktop();
    void Update();
    void Draw();
    /// Deletes the desktop and every service, among them the renderer and the manager itself.
    int Shutdown();

    /// Makes a control and its descendants `part_of_another`.
    static void MarkControlTree(CBaseControl* control);
    /// One line for the control and for each of its ancestors.
    static TSmartStr& DumpObjects(TSmartStr& out, const CBaseControl* control);

private:
    static void Retire(CBaseControl* control);
};

/// Creates those of the toolkit's services that are missing, and returns `g_toolkit`. The start-up block is filled in
/// before.
TToolkitContext* InitToolkitLibrary();
/// Registers the toolkit's own types and classes.
void RegisterToolkitTypes();

/// The manager's operations; without a manager they do nothing.
CBaseControl* CreateControl(const char* className, CBaseControl* parent);
void DestroyControl(CBaseControl* control);

template <class T>
T* CreateControl(CBaseControl* parent) {
    return static_cast<T*>(CreateControl(T::kClassName, parent));
}
