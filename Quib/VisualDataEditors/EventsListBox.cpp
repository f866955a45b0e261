#include "Quib/VisualDataEditors/EventsListBox.h"

#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CEventsListBox);

namespace {

/// Null when there are events to list.
const char* FindObstacle(const ObjectList* list) {
    if (!list || list->IsEmpty()) return "no selection";
    if (list->Count() > 1) return "not supported";
    if (!IsLiveObject(list->First())) return "invalid object";
    return list->First()->GetClassInfo() ? nullptr : "NULL class info";
}

}  // namespace

void CEventsListBox::Register() {
    REGISTER_CLASS_INTERNAL(CEventsListBox, CListBox, ECIF_GUI_TOOL);
}

void CEventsListBox::SetObjects(const ObjectList* list) {
    if (!ctrl_client) return;
    ClearItems();
    if (const char* obstacle = FindObstacle(list)) {
        text.text = obstacle;
        return;
    }
    // A row that cannot be made ends the list, and the old text stays.
    for (const CClassInfo* info = list->First()->GetClassInfo(); info; info = info->GetParent()) {
        for (const CEventInfo& event : info->GetEvents()) {
            if (!AddItem(event.handler_name)) return;
        }
    }
    text.text = "";
}
