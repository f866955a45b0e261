/*
 * Keeps the selection and, apart from it, the rectangles its controls had when a drag began.
 * `SelectionRects::Follow` matches the records to the selection without touching existing numbers,
 * and `Store` is what reads them all anew.
 */
#include "cl/Quib/QXControls/DesignSelection.h"

#include "cl/Quib/QXControls/DesignEditor.h"
#include "cl/ui/base/CControl.h"

namespace {

void ReadRect(TSelectionRect& record) {
    const FormRect rect = record.control->GetRect();
    record.x = rect.x;
    record.y = rect.y;
    record.width = rect.width;
    record.height = rect.height;
}

}  // namespace

void DesignSelection::Toggle(CControl& control) {
    if (!Remove(control)) Append(control);
}

void SelectionRects::Follow(const DesignSelection& selection) {
    // Runs backwards, so that removing a record does not shift those still to be checked.
    for (int index = m_records.Count() - 1; index >= 0; --index) {
        if (!selection.Contains(m_records[index]->control)) m_records.RemoveAt(index);
    }
    for (CControl* control : selection.Controls().Reversed()) {
        // An existing record is left alone even if its control has moved since.
        if (Find(control) >= 0) continue;
        TSelectionRect& record = m_records.Emplace();
        record.control = control;
        ReadRect(record);
    }
}

void SelectionRects::Store() {
    for (TSelectionRect* record : m_records.Reversed()) ReadRect(*record);
}

int SelectionRects::Find(const CControl* control) const {
    for (int index = m_records.Count() - 1; index >= 0; --index) {
        if (m_records[index]->control == control) return index;
    }
    return -1;
}

void DesignSelection::NotifyEditor(IDesignEditor* editor) const {
    if (editor) editor->SetSelection(&m_controls);
}
