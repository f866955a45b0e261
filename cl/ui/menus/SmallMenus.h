#pragma once

#include "cl/ui/menus/MenuForm.h"

// The menus that add little to their scripts.

/// Puts the engine in single-player mode, and lets the arrow keys change the music's volume.
class CFormMainMenu final : public MenuForm<CFormMainMenu> {
public:
    using MenuForm::MenuForm;

    void Activate() override;
    bool Update() override;
};

class CFormInGameMenu final : public MenuForm<CFormInGameMenu> {
public:
    using MenuForm::MenuForm;
};

/// A page of options. It keeps changes that were not applied, until its script runs "update_form_data".
class CFormOptions final : public MenuForm<CFormOptions> {
public:
    using MenuForm::MenuForm;

    void Activate() override { ActivateKeepingValues(); }

    /// For the clear buttons of its key pairs.
    CPropertyImage& icon_clear = properties.Add<CPropertyImage>("icon_clear", u"");
    CPropertyColor& icon_clear_color = properties.Add<CPropertyColor>("icon_clear_color", kColorWhite);
};

/// Says how the mission has ended, and leaves the level when that is confirmed.
class CFormMissionStatus final : public MenuForm<CFormMissionStatus> {
public:
    using MenuForm::MenuForm;

    void Activate() override;

private:
    bool RunOwnCommand(EEventCommand id) override;
};

class CFormConnecting final : public MenuForm<CFormConnecting> {
public:
    using MenuForm::MenuForm;
};

/// Shows the picture of the map that is being loaded.
class CFormConnected final : public MenuForm<CFormConnected> {
public:
    using MenuForm::MenuForm;

    void Activate() override;

    CPropertyText& map_shot = properties.Add<CPropertyText>("map_shot", u"podlozhka");

private:
    void LoadScreenshot();
};

/// Shows one page of the tutorial at a time. The game object knows the pages and fills the form.
class CFormTutorial final : public MenuForm<CFormTutorial> {
public:
    using MenuForm::MenuForm;

    /// Names the control that shows the page's text.
    CPropertyText& notes = properties.Add<CPropertyText>("notes", u"notes");

private:
    bool RunOwnCommand(EEventCommand id) override;
};
