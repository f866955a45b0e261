#pragma once

#include "Quib/EventSystem/Events.h"
#include "Quib/GUIShared/Geometry.h"
#include "cl/Quib/QXControls/DesignSelection.h"

class CForm;

/// When the editor's per-frame walk of the selected controls runs, by its mode button.
enum class SelectionWalk { None, BeforeWindows, AfterWindows };

/// What design mode tells the scripted-form editor's panel, and asks of it. The panel implements it; the desktop knows
/// only this.
class IDesignEditor {
public:
    /// Rebuilds the "Selected" page; null is an empty selection. The list may be the editor's own.
    virtual void SetSelection(const DesignControlList* controls) = 0;
    /// Without a form, the control's own; `removeOldRows` replaces what the page showed.
    virtual void ShowSelectedControl(CControl* control, CForm* form, bool removeOldRows) = 0;
    /// The open value editors read their values again.
    virtual void RefreshValueEditors() = 0;
    virtual void ShowControlUnderMouse(TPoint2D point, TButtonMask buttons) = 0;
    virtual SelectionWalk GetSelectionWalk() const = 0;
    virtual void WalkSelectedControls() = 0;
    /// Whether frames of selected controls carry their position and size.
    virtual bool ShowsPositionAndSize() const = 0;

protected:
    ~IDesignEditor() = default;
};

/// The editor's form, whose panel may be missing.
class IDesignEditorForm {
public:
    virtual IDesignEditor* GetDesignEditor() = 0;
    /// Empties the editor's own selection.
    virtual void ClearSelection() = 0;

protected:
    ~IDesignEditorForm() = default;
};
