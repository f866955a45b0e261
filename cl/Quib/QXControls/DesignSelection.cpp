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

void DesignSelection::UpdateRects() {
    for (int index = m_rects.Count() - 1; index >= 0; --index) {
        if (!Contains(m_rects[index]->control)) m_rects.RemoveAt(index);
    }
    for (CControl* control : m_controls.Reversed()) {
        if (FindRect(control) >= 0) continue;
        TSelectionRect& record = m_rects.Emplace();
        record.control = control;
        ReadRect(record);
    }
}

void DesignSelection::StoreRects() {
    for (TSelectionRect* record : m_rects.Reversed()) ReadRect(*record);
}

int DesignSelection::FindRect(const CControl* control) const {
    for (int index = m_rects.Count() - 1; index >= 0; --index) {
        if (m_rects[index]->control == control) return index;
    }
    return -1;
}

void DesignSelection::NotifyEditor(IDesignEditor* editor) const {
    if (editor) editor->SetSelection(&m_controls);
}
