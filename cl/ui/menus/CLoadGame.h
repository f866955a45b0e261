#pragma once

#include <vector>

#include "cl/ui/menus/MenuForm.h"

/// Both the load and the save menu; only the latter's script has a field for the name. It lists, names and deletes
/// saved games. The engine loads and saves them, when it gets the console command.
class CLoadGame final : public MenuForm<CLoadGame> {
public:
    using MenuForm::MenuForm;

    void Activate() override;
    void Deactivate() override;
    bool Update() override;
    void ProcessMouse() override;

    CPropertyText& map_list = properties.Add<CPropertyText>("map_list", u"maplist");
    CPropertyText& map_slider = properties.Add<CPropertyText>("map_slider", u"mapslider");  ///< For scripts alone.
    CPropertyText& map_editbox = properties.Add<CPropertyText>("map_editbox", u"map_savename");
    CPropertyText& map_shot = properties.Add<CPropertyText>("map_shot", u"mapshot");
    CPropertyText& map_description = properties.Add<CPropertyText>("map_description", u"mades");
    CPropertyInt& map_position = properties.Add<CPropertyInt>("map_position");  ///< For scripts alone.

private:
    static constexpr size_t kMaxEntries = 64;
    /// The list is filled this long after the menu has opened, so that reading the saves does not hold up its entrance.
    static constexpr uint32_t kScanDelayMs = 600;

    struct SaveEntry {
        XPathString name;
        XPathString picture;
        XString mapTitle;
    };

    bool RunOwnCommand(EEventCommand id) override;

    void ScanForSavedGames();
    void FillList();
    void ShowSelectedSave();

    /// What is typed into the field or, without one, selected in the list.
    std::optional<XString> GetChosenName() const;
    void Load() const;
    void Save();
    void Delete();
    void Leave();

    std::vector<SaveEntry> m_Entries;       ///< The newest first.
    std::optional<uint32_t> m_nOpenedAtMs;  ///< While the scan is still to come.
};
