#pragma once

#include "cl/ui/menus/MenuForm.h"

// The menus that show a text of the book line by line in a scroll box.

/// Null stands for the text of an empty diary.
void FillContentList(MenuControl list, const char* key);

/// Pages through the diary's entries. It opens at a new entry once, and otherwise where the player left it.
class CFormDiary final : public MenuForm<CFormDiary> {
public:
    using MenuForm::MenuForm;

    void Activate() override;

    CPropertyText& content_list = properties.Add<CPropertyText>("content_list", u"content");

private:
    static constexpr int32_t kNoEntry = -1;

    bool RunOwnCommand(EEventCommand id) override;
    void TurnPage(int32_t step);
    void ShowEntry() const;

    int32_t m_nEntry = kNoEntry;
    int32_t m_nLatestSeen = kNoEntry;
};

/// Shows the message whose key `monitor_msg` holds.
class CFormMonitor final : public MenuForm<CFormMonitor> {
public:
    using MenuForm::MenuForm;

    void Activate() override;

    CPropertyText& content_list = properties.Add<CPropertyText>("content_list", u"content");
    CPropertyText& monitor_msg = properties.Add<CPropertyText>("monitor_msg");
};

/// Shows the picture and the description of an item, after the script's block of the item's name.
class CFormTooltip final : public MenuForm<CFormTooltip> {
public:
    using MenuForm::MenuForm;

    void Activate() override;

    CPropertyText& content_list = properties.Add<CPropertyText>("content_list", u"content");
    CPropertyText& tooltip_item = properties.Add<CPropertyText>("tooltip_item");
    CPropertyText& tooltip_pic = properties.Add<CPropertyText>("tooltip_pic", u"tooltip_pic");
};
