#include "Quib/GUIShared/UndoRedo.h"

#include "Quib/GUIShared/Toolkit.h"

void CUndoRedoList::Add(std::unique_ptr<CUndoRedoItem> action) {
    // An action that is already here stays as it is, and is only reported: discarding the undone actions first would
    // destroy it when it is one of them, and leave the list holding a freed action.
    if (!m_actions.Contains(action.get())) {
        while (CanRedo()) m_actions.RemoveAt(GetCount() - 1);
    }
    m_actions.Add(std::move(action));
    m_position = GetCount() - 1;
}

void CUndoRedoList::Clear() {
    m_actions.RemoveAll();
    m_position = -1;
}

bool CUndoRedoList::Undo() {
    CUndoRedoItem* action = GetUndoItem();
    if (!action) return false;
    if (!action->Undo()) ReportToolkitError("Undo Action failed for item\n%s", action->GetDescription().c_str());
    --m_position;
    return true;
}

bool CUndoRedoList::Redo() {
    CUndoRedoItem* action = GetRedoItem();
    if (!action) return false;
    if (!action->Redo()) ReportToolkitError("Redo Action failed for item %s", action->GetDescription().c_str());
    ++m_position;
    return true;
}

int CUndoRedoList::GetTotalSize() const {
    int total = 0;
    for (const CUndoRedoItem* action : m_actions) total += action->GetSize();
    return total;
}
