/*
 * Finds the playable maps on disk and shows those that fit the current rules. Activation scans the
 * folders into `m_AllMaps`, ApplyFilter copies the matching ones into `m_ListedMaps`, and FillList
 * turns these into rows. The selected row is looked up in `m_ListedMaps`, both for the preview and
 * for the start, so the rows have to be refilled whenever that vector changes.
 */
#include "cl/ui/menus/CFormMapBrowser.h"

#include "base/Format.h"
#include "base/JoinIfFits.h"
#include "base/Text.h"
#include "cl/core/MapRules.h"
#include "cl/core/Variables.h"
#include "cl/ui/base/IFormGame.h"
#include "engine/EngineFile.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"
#include "engine/ILocBook.h"
#include "engine/XGameRules.h"

namespace {

/// A map is a folder with a ".pws" file of its own name, and a description that the engine can read.
std::optional<XMapInfo> ReadMap(const XPathString& folderName) {
    // The listing's entry for the folder itself is no map.
    if (folderName == ".") return std::nullopt;
    // The folder's name goes into the console line that starts the map: one that could end that line or add to it
    // would run commands of its own.
    if (!IsSafeCommandArgument(folderName)) return std::nullopt;

    const XString folder = va("areas/%s", folderName);
    // The folder "desert" needs the file "areas/desert/desert.pws".
    const XString file = JoinIfFits(JoinIfFits(JoinIfFits(folder, "/"), folderName), ".pws");
    if (!FileAttributes{gm->pFileSystem->GetAttributes(folder.c_str())}.IsDirectory()) return std::nullopt;
    if (!gm->pFileSystem->CanLocate(file.c_str())) return std::nullopt;

    // The default picture is set before the description is read into the same record.
    XMapInfo map{.name = folderName, .loadName = folderName, .picture = kDefaultPicture};
    if (!gm->GetMapInfo(folder.c_str(), map)) return std::nullopt;
    if (g_developer->intValue) gm->Printf("Scanned map '%s'", file.c_str());
    return map;
}

}  // namespace

void CFormMapBrowser::Activate() {
    ActivateKeepingValues();
    if (const XGameRules* rules = gm->GetGameRules()) {
        Named("game_type", Lookup::Quiet).SetText("text", Utf8ToWide(rules->title));
    }
    ScanForMaps();
}

void CFormMapBrowser::ProcessMouse() {
    CForm::ProcessMouse();
    // Tested after the base class has handled the mouse, so that the click of this pass is seen.
    if (WasClickedLast(map_list.GetAnsi())) ShowSelectedMap();
}

bool CFormMapBrowser::RunOwnCommand(EEventCommand id) {
    switch (id) {
        case EEventCommand::LoadAndRun:
            StartSelectedMap();
            return true;
        // Refills the rows from the maps already filtered; it neither scans the disk nor filters
        // again.
        case EEventCommand::RefreshList:
            FillList();
            return true;
        case EEventCommand::ApplyFilter:
            ApplyFilter();
            return true;
        default:
            return false;
    }
}

void CFormMapBrowser::ScanForMaps() {
    m_AllMaps.clear();
    const bool found = ForEachEngineFile("areas/*", [this](std::string_view entry) {
        const auto map = ReadMap(XPathString(entry));
        // Maps beyond the first kMaxMaps valid ones are left out, in the order of the listing.
        if (map && m_AllMaps.size() < kMaxMaps) m_AllMaps.push_back(*map);
    });
    if (found) ApplyFilter();
}

void CFormMapBrowser::ApplyFilter() {
    m_ListedMaps.clear();
    for (const XMapInfo& map : m_AllMaps) {
        if (MapSupportsGameRules(map, g_game_cur_rules->text)) m_ListedMaps.push_back(map);
    }
    // The old row number would point at a different map in the new list, so the selection is
    // dropped before the rows are filled.
    InRole(map_list).SetInt("row_selected", -1);
    map_position.Set(0);
    FillList();
}

void CFormMapBrowser::FillList() const {
    InRole(map_list).FillScrollBox(
        m_ListedMaps, [](const XMapInfo& map) { return g_pFormGame->GetLocText(map.title.c_str(), BookScope::Any); });
    ShowSelectedMap();
}

void CFormMapBrowser::ShowSelectedMap() const {
    const MenuControl picture = InRole(map_shot);
    // Only an empty list clears the preview; with maps listed but none selected, the picture stays
    // as it was.
    if (m_ListedMaps.empty()) return picture.ClearPreview();

    if (const XMapInfo* map = InRole(map_list).FindSelected(m_ListedMaps)) {
        picture.ShowPreview(JoinIfFits<XPathString>(map->picture, "_small"));
        InRole(map_description, Lookup::Quiet)
            .SetText("text", g_pFormGame->GetLocText(map->description.c_str(), BookScope::Any));
    }
}

void CFormMapBrowser::StartSelectedMap() const {
    // With no row selected the lookup gives null and no command is run.
    if (const XMapInfo* map = RequireRole(map_list).FindSelected(m_ListedMaps)) {
        gm->pCommands->ExecuteText(va("map %s", map->loadName));
    }
}
