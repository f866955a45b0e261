#pragma once

#include "base/FixedString.h"

class CClEntManager;

/// The pages of the tutorial form, which are the words of "cl_tutorial_list". The player may read as far as the page
/// that the server announced last.
class Tutorial {
public:
    explicit Tutorial(CClEntManager& game) : m_Game(game) {}

    /// Shows a page's hint on the HUD; the empty name takes it away.
    void Announce(const XString& page);
    /// Opens the form, or closes it.
    void ShowTutorial();
    void NextTutorial();
    void PrevTutorial();
    void ShowTutorialEntry(const XString& page);

    XString m_LastTutorial;
    XString m_CurrentTutorial;

private:
    std::string_view GetLimit() const;

    CClEntManager& m_Game;
};
