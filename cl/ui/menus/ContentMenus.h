#pragma once

#include "cl/ui/menus/MenuForm.h"

// The menus that show a text of the book line by line in a scroll box.

/// Fills the list with the text of a key, a row for each line. Null stands for the text of an empty diary.
void FillRowsFromBook(MenuControl list, const char* key);

/// A menu whose scroll box, named by `content_list`, shows a text of the book.
template <class Menu>
class ContentListForm : public MenuForm<Menu> {
public:
    using MenuForm<Menu>::MenuForm;

    /// Null stands for the text of an empty diary.
    void FillContentList(const char* key) const { FillRowsFromBook(this->InRole(content_list), key); }

    CPropertyText& content_list = this->properties.template Add<CPropertyText>("content_list", u"content");
};

/// Pages through the diary's entries. It opens at a new entry once, and otherwise where the player left it.
class CFormDiary final : public ContentListForm<CFormDiary> {
public:
    using ContentListForm::ContentListForm;

    void Activate() override;

private:
    static constexpr int32_t kNoEntry = -1;

    bool RunOwnCommand(EEventCommand id) override;
    /// Step 0 takes a new latest entry of the game; any other pages from the entry shown, where the book has one.
    void ShowEntry(int32_t step);

    int32_t m_nEntry = kNoEntry;
    int32_t m_nLatestSeen = kNoEntry;
};

/// Shows the message whose key `monitor_msg` holds.
class CFormMonitor final : public ContentListForm<CFormMonitor> {
public:
    using ContentListForm::ContentListForm;

    void Activate() override;

    CPropertyText& monitor_msg = properties.Add<CPropertyText>("monitor_msg");

private:
    void ShowMessage() const;
};

/// Shows the picture and the description of an item, after the script's block of the item's name.
class CFormTooltip final : public ContentListForm<CFormTooltip> {
public:
    using ContentListForm::ContentListForm;

    void Activate() override;

    CPropertyText& tooltip_item = properties.Add<CPropertyText>("tooltip_item");
    CPropertyText& tooltip_pic = properties.Add<CPropertyText>("tooltip_pic", u"tooltip_pic");
};
