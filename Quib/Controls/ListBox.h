#pragma once

#include "Quib/Controls/Header.h"
#include "Quib/Controls/ScrolledControl.h"
#include "Quib/GUIShared/StringList.h"

class CListBox;

/// A row of a list box, with one text for each column. It is updated in every frame as every control is; while it is
/// scrolled away it draws nothing, which its list's walks rely on.
class CListItem : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CListItem);

    static constexpr int kDefaultHeight = 20;

    CListItem();

    /// The nearest among its ancestors.
    CListBox* GetListBox() const;
    /// Whether a list's walks may pass over `control`, a child of its row area, while it is out of view (`RowStack`).
    static bool IsQuietRow(const CBaseControl& control);

    int OnMouseDown(CMouseEvent* event) override;
    /// Offers the event to its list first.
    int OnMouseDblClick(CMouseEvent* event) override;
    void Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) final;
    void DrawContent(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;

    CStringList column_texts;  ///< from the second column on; the first shows `caption`

private:
    bool IsScrolledAway() const;

    LaidOutText m_firstCellLayout;  ///< of the caption, in the style of `text`
};

/// A column header above scrolled rows, of which one can be selected. Its events carry the row.
class CListBox : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CListBox);

    CListBox();
    int InitInstance() override;

    /// A null text is an empty one.
    virtual CListItem* AddItem(const char* itemText);
    virtual void ClearItems();
    /// Null selects none. The row that is selected already is deselected and selected again.
    virtual void SelectItem(CListItem* item, bool scroll);

    virtual int OnItemMouseDown(CMouseEvent* event);
    /// Neither runs when the selected row dies. Each answers what the bound handler answers, 0 without one.
    virtual int OnSelectItem(CListItem* item);
    virtual int OnDeSelectItem(CListItem* item);

    /// Stacks the rows that are children of `container`.
    void ArrangeItems(CBaseControl* container, int indent);

    int OnMouseDown(CMouseEvent* event) override;
    int OnMouseMove(CMouseEvent* event) override;
    int OnKeyPress(CKeyboardEvent* event) override;
    void Update() override;

    WeakRef<CListItem> selected_item;  ///< changed only by `SelectItem`
    WeakRef<CHeader> header;
    WeakRef<CScrolledControl> ctrl_client;  ///< the parent of the rows

private:
    /// The rows of `ctrl_client` select themselves; a row that lies deeper is selected here.
    int SelectNestedSender(const CMouseEvent& event);
};
