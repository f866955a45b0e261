/*
 * Keeps one geometry record per control, with Find as the shared lookup behind Add and Remove.
 */
#include "Quib/GUIEditor/DesignRects.h"

TDesignRect* CDesignRectList::Find(const CBaseControl* control) const {
    return m_records.FindLastIf([control](const TDesignRect& record) { return record.control == control; });
}

TDesignRect& CDesignRectList::Add(CBaseControl* control) {
    if (TDesignRect* record = Find(control)) return *record;
    // Size precedes position, as TDesignRect declares its fields; swapped values would still
    // compile.
    return m_records.Emplace(TDesignRect{control, control->size.x, control->size.y, control->pos.x, control->pos.y});
}

void CDesignRectList::Remove(const CBaseControl* control) {
    if (const TDesignRect* record = Find(control)) m_records.Remove(record);
}
