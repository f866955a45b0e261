#pragma once

#include <vector>

#include "cl/ui/menus/MenuForm.h"
#include "engine/XMapInfo.h"

/// Lists the maps under "areas/" that support the current game rules, and starts one.
class CFormMapBrowser final : public MenuForm<CFormMapBrowser> {
public:
    using MenuForm::MenuForm;

    void Activate() override;
    void ProcessMouse() override;

    CPropertyText& map_list = properties.Add<CPropertyText>("map_list", u"maplist");
    CPropertyText& map_shot = properties.Add<CPropertyText>("map_shot", u"mapshot");
    CPropertyInt& map_position = properties.Add<CPropertyInt>("map_position");  ///< For scripts alone.
    CPropertyInt& map_filter = properties.Add<CPropertyInt>("map_filter", 1);   ///< For scripts alone.
    CPropertyText& map_description = properties.Add<CPropertyText>("map_description", u"mades");

private:
    static constexpr size_t kMaxMaps = 128;

    bool RunOwnCommand(EEventCommand id) override;

    void ScanForMaps();
    void ApplyFilter();
    void FillList() const;
    void ShowSelectedMap() const;
    void StartSelectedMap() const;

    std::vector<XMapInfo> m_ListedMaps;  ///< Those of m_AllMaps that the current rules support, in the same order.
    std::vector<XMapInfo> m_AllMaps;     ///< Those of the last scan, in the order of the listing.
};
