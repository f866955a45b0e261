#pragma once

#include "base/FixedString.h"
#include "cl/hud/menus/ActionMenuRequest.h"

class CHUD;
class CHUDSprite;
class CHUDText;

/// One action menu: its elements, which stay hidden while it waits, and the keys that answer it while it is shown.
class CHUDActionMenu {
public:
    static constexpr int kMaxRows = 32;

    explicit CHUDActionMenu(CHUD& hud) : m_hud(hud) {}

    /// False, with nothing made, for a key name that is unfit for a command line and when no sprite is free.
    bool Build(const ActionMenuRequest& request);
    void Show();
    /// Whether the requester accepts this item.
    bool Answer(int item) const;
    /// Tells the requester, unbinds the keys and destroys the elements.
    void Release();

private:
    /// Either element is null when its pool was exhausted.
    struct Row {
        CHUDText* text = nullptr;
        CHUDSprite* picture = nullptr;
        FixedString<24> key;
    };

    bool NameKeys(const char* const* keys);
    bool CreateBackground(const char* texture);
    void CreateRowElements(Row& row);
    void LayOut(const ActionMenuRequest& request);
    std::span<Row> Rows() { return std::span(m_rows).first(static_cast<size_t>(m_count)); }

    CHUD& m_hud;
    decltype(ActionMenuRequest::onAnswer) m_onAnswer = nullptr;
    decltype(ActionMenuRequest::onRelease) m_onRelease = nullptr;
    void* m_user = nullptr;
    Row m_rows[kMaxRows];
    int m_count = 0;
    CHUDSprite* m_background = nullptr;
};
