#pragma once

#include "Quib/Controls/PopUpWindow.h"

class CComboBox;

/// An entry of a combo box. It shows its `caption`; `text`, `tag` and `user_data` are free for whoever added it.
class CComboBoxPopUpWindowItem : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CComboBoxPopUpWindowItem);

    CComboBoxPopUpWindowItem();

    int OnMouseClick(CMouseEvent* event) override;
    int OnMouseMove(CMouseEvent* event) override;
};

/// The list of a combo box: its children stand one below the other, and the one under the pointer is highlighted.
class CComboBoxPopUpWindow : public CPopUpWindow {
    OBJ_WITH_PROPS_DECL(CComboBoxPopUpWindow);

    virtual void SetOwner(CComboBox* owner);
    /// Null highlights none.
    void SetHotItem(CBaseControl* item);
    /// Has the owner select the event's sender.
    virtual int OnItemChosen(CBaseEvent* event);
    /// `OnItemChosen` and then `Close`. The list may be dead afterwards.
    void ChooseAndClose(CBaseEvent* event);

    /// By caption, if the owner has `alpha_sort`. Other children keep their places.
    virtual void SortItems();
    /// Sorts once after a child has been added, unless one has been removed since.
    void SortIfChanged();
    /// Negative when `a` comes first. Captions compare as unsigned bytes.
    static int CompareItems(const CBaseControl& a, const CBaseControl& b);

    void AddChild(CBaseControl* child) override;
    void RemoveChild(CBaseControl* child) override;
    void UpdateLayout() override;
    bool IsOutside(const CBaseControl* control) const override;
    void Draw(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;
    int OnMouseClick(CMouseEvent* event) override;
    int OnMouseMove(CMouseEvent* event) override;

    int32_t max_height = 180;

private:
    WeakRef<CComboBox> m_owner;
    WeakRef<CBaseControl> m_hotItem;
    bool m_itemsChanged = false;
};
