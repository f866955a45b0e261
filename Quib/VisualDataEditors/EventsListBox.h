#pragma once

#include "Quib/Controls/ListBox.h"
#include "Quib/VisualDataEditors/InspectorRows.h"

/// Only lists the events of one object. When it lists none, its `text` says why.
class CEventsListBox : public CListBox {
    OBJ_WITH_PROPS_DECL(CEventsListBox);

    void SetObjects(const ObjectList* list);
};
