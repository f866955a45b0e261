#pragma once

#include <cstdint>
#include <memory>

#include "base/AdvList.h"
#include "cl/ui/base/ControlRect.h"

class CControl;
class IDesignEditor;

/// Scripted controls that design mode works on; it owns none of them.
using DesignControlList = CAdvList<CControl*>;

/// The geometry that a selected control had when a drag began, in form units.
struct TSelectionRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    CControl* control = nullptr;

    ControlRect Rect() const { return {x, y, x + width, y + height}; }
};

/// The controls selected in design mode, in the order of selection. The desktop owns it and keeps every entry a live
/// control of a form: whoever removes a control takes it out first (`Remove`), and a cleared form empties the list.
class DesignSelection {
public:
    const DesignControlList& Controls() const { return m_controls; }
    int Count() const { return m_controls.Count(); }
    bool IsEmpty() const { return m_controls.IsEmpty(); }
    bool Contains(const CControl* control) const { return m_controls.Contains(control); }
    auto begin() const { return m_controls.begin(); }
    auto end() const { return m_controls.end(); }

    /// At the end, unless it is there already.
    void Append(CControl& control) {
        if (!Contains(&control)) m_controls.Add(&control);
    }
    /// False when it was not selected.
    bool Remove(const CControl& control) { return m_controls.Remove(&control); }
    /// Takes the control out when it is selected and appends it otherwise.
    void Toggle(CControl& control);
    void Clear() { m_controls.RemoveAll(); }
    /// The list becomes `controls`, in their order.
    void Assign(const DesignControlList& controls) { m_controls.Assign(controls); }

    /// Runs `action` on each selected control from the last to the first. It may remove any controls meanwhile, also
    /// others than the one it was given: the walk goes over a copy and skips what has left the selection.
    template <class Action>
    void ForEachFromLast(Action action) const {
        const DesignControlList snapshot = m_controls;
        for (CControl* control : snapshot.Reversed()) {
            if (Contains(control)) action(*control);
        }
    }

    /// Hands the list to the editor's "Selected" page; nothing without an editor.
    void NotifyEditor(IDesignEditor* editor) const;

private:
    DesignControlList m_controls;
};

/// One record of start geometry for each selected control. The records follow the selection only when asked to
/// (`Follow`), so that a drag can start from the geometry that the controls had when the button went down.
class SelectionRects {
public:
    int Count() const { return m_records.Count(); }
    /// Drops the records of controls that left the selection and makes records for those that have none; the others
    /// keep their numbers.
    void Follow(const DesignSelection& selection);
    /// Reads every record's numbers from its control again.
    void Store();
    void Clear() { m_records.RemoveAll(); }
    /// -1 when the control has no record.
    int Find(const CControl* control) const;
    const TSelectionRect* Get(const CControl* control) const { return m_records.GetAt(Find(control)); }

private:
    CAdvList<std::unique_ptr<TSelectionRect>> m_records;
};
