#pragma once

#include "Quib/Controls/BaseControl.h"

/// The title of one column. Dragging its edge changes the column's width.
class CHeaderItem : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CHeaderItem);

    CHeaderItem();
};

/// A bar of column titles along the top of its parent, which places its texts by theirs.
class CHeader : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CHeader);

    CHeader();

    /// Hidden items count too. Null when there is no such item.
    CHeaderItem* GetItem(int index) const;
    /// Adds the rightmost column.
    CHeaderItem* AddItem(const char* itemCaption, int width);
};
