/*
 * Shows the saved games in a list and turns the player's choice into a console command or into the
 * deletion of files. Activation shows an empty list and notes the time; the first update after the
 * delay scans the folder into m_Entries, and FillList copies these to the list control. Row n
 * stands for entry n, so FillList must follow a change of m_Entries while the menu is open. Clicks
 * on the list refresh the picture, the name field and the description. Names are checked before
 * they reach a command or a path to delete.
 */
#include "cl/ui/menus/CLoadGame.h"

#include <algorithm>

#include "base/DataName.h"
#include "base/Format.h"
#include "base/Text.h"
#include "base/UserPath.h"
#include "cl/core/ClientGlobals.h"
#include "cl/ui/CFormManager.h"
#include "engine/CSysTimer.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"
#include "engine/IEngineFileSystem.h"
#include "engine/Print.h"
#include "engine/XMapInfo.h"
#include "platform/FileSystem.h"

namespace {

// The name goes in as it is, so a typed one has to pass StaysInSaveFolder first. A "*" for the
// name gives the pattern that the scan lists.
XPathString GetSavePath(std::string_view name, const char* extension) {
    return MakeUserPath(va("saves/%s%s", name, extension));
}

// The colon is refused along with the slashes because on Windows it can name a drive.
bool StaysInSaveFolder(std::string_view name) {
    return name.find_first_of("/\\:") == std::string_view::npos;
}

/// Whether the name can stand in the parentheses of a console command.
bool IsSafeSaveName(std::string_view name) {
    // A closing parenthesis must have an opening one before it, or it would end the command's
    // argument early: "a(1)" goes to 1 and back to 0 and passes, while "a)b" reaches -1 and is
    // refused.
    int depth = 0;
    for (const char character : name) {
        if (character == '(') ++depth;
        if (character == ')' && --depth < 0) return false;
    }
    return StaysInSaveFolder(name) && IsSafeCommandArgument(name);
}

}  // namespace

void CLoadGame::Activate() {
    CForm::Activate();
    // The entries were cleared when the menu was last left, so this empties the control of its old
    // rows until the scan has run.
    FillList();
    m_nOpenedAtMs = g_pTimer->GetTotalMs();
    gm->pCommands->ExecuteText("changemode single");
}

void CLoadGame::Deactivate() {
    InRole(map_shot).SetText("image", u"");
    CForm::Deactivate();
    m_Entries.clear();
}

bool CLoadGame::Update() {
    // Opened at 10000, the menu still waits at 10600 and scans in the first update from 10601 on.
    if (m_nOpenedAtMs && g_pTimer->GetTotalMs() - *m_nOpenedAtMs > kScanDelayMs) {
        ScanForSavedGames();
        FillList();
        // Without this the folder would be scanned again in each update.
        m_nOpenedAtMs.reset();
    }
    return CForm::Update();
}

void CLoadGame::ProcessMouse() {
    CForm::ProcessMouse();
    if (WasClickedLast(map_list.GetAnsi())) ShowSelectedSave();
}

bool CLoadGame::RunOwnCommand(EEventCommand id) {
    switch (id) {
        case EEventCommand::LoadAndRun:
            Load();
            return true;
        case EEventCommand::DeleteSave:
            Delete();
            return true;
        case EEventCommand::RefreshList:
            // Shows the entries already in memory again; the folder is not read.
            FillList();
            return true;
        case EEventCommand::Save:
            Save();
            return true;
        case EEventCommand::ChoiceActions:
            Leave();
            return true;
        default:
            return false;
    }
}

void CLoadGame::ScanForSavedGames() {
    // Sorted before the 64 are taken, not after: otherwise the folder's order would choose them, and the newest save
    // could be the one left out.
    std::vector<platform::FolderEntry> files = platform::ListFolder(GetSavePath("*", ".jsv"));
    std::stable_sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.modified > b.modified; });

    m_Entries.clear();
    for (const platform::FolderEntry& file : files) {
        if (m_Entries.size() == kMaxEntries) break;

        SaveEntry entry{.name = StripExtension(file.name)};
        XString mapName;
        // A folder, or a save whose head cannot be read, is passed over and does not use up one of
        // the 64 places.
        if (file.isFolder || !gm->ReadSaveInfo(entry.name.c_str(), mapName)) continue;

        const XPathString picture = GetSavePath(entry.name, ".tga");
        entry.picture = gm->pFileSystem->CanLocate(picture.c_str()) ? picture.c_str() : kDefaultPicture;
        // The head of the save names the map, whose description is then looked for inside the game's folder only.
        if (!IsNameInsideGame(mapName.View())) {
            // The save stays in the list, only without a title, so it can still be chosen.
            PrintWarning("%s", DescribeNameOutsideGame(mapName.View(), GetSavePath(entry.name, ".jsv").View(), 0));
        } else {
            const XString mapPath = va("areas/%s", mapName);
            if (XMapInfo map; gm->GetMapInfo(mapPath.c_str(), map)) entry.mapTitle = map.title;
        }
        m_Entries.push_back(entry);
    }
}

void CLoadGame::FillList() {
    const MenuControl list = InRole(map_list);
    list.BeginRows(m_Entries.size());
    // Back to the first row, since after a deletion the old selection could lie beyond the end of
    // the shorter list.
    list.SetInt("permanent_row_selected", 0);
    for (size_t row = 0; row < m_Entries.size(); ++row) list.SetCell(row, 0, AnsiToWide(m_Entries[row].name));
    ShowSelectedSave();
    list.EndRows();
}

void CLoadGame::ShowSelectedSave() {
    const MenuControl picture = InRole(map_shot);
    // Without the picture control nothing else is updated either, not even the name field. With no
    // entries, the fields keep what they showed.
    if (!picture || m_Entries.empty()) return;
    const SaveEntry* entry = InRole(map_list).FindSelected(m_Entries);
    if (!entry) return;

    if (const MenuControl field = InRole(map_editbox, Lookup::Quiet)) {
        KillFocus();
        field.SetText("text", AnsiToWide(entry->name));
    }
    picture.ShowPreview(entry->picture);
    InRole(map_description, Lookup::Quiet).SetText("text", AnsiToWide(entry->mapTitle));
}

std::optional<XString> CLoadGame::GetChosenName() const {
    // Where the field exists its text counts, even if it differs from the selected row.
    if (const MenuControl field = InRole(map_editbox, Lookup::Quiet)) return field.GetAnsi("text");
    if (const SaveEntry* entry = RequireRole(map_list).FindSelected(m_Entries)) return XString(entry->name);
    return std::nullopt;
}

void CLoadGame::Load() const {
    const auto saveName = GetChosenName();
    if (!saveName || !IsSafeSaveName(*saveName)) return;
    gm->pCommands->ExecuteText(va("load (%s)", *saveName));
    gm->DPrintf("%s", saveName->c_str());
}

void CLoadGame::Save() {
    const XString saveName = RequireRole(map_editbox).GetAnsi("text");
    if (saveName.IsEmpty() || !IsSafeSaveName(saveName)) return;
    gm->pCommands->ExecuteText(va("save (%s)", saveName));
    ExecuteCommand({.id = EEventCommand::CloseForm});
}

void CLoadGame::Delete() {
    const auto saveName = GetChosenName();
    // The name goes into paths and not into a command, so the folder check is enough here.
    if (!saveName || !StaysInSaveFolder(*saveName)) return;
    // The results are not looked at, so a save that lacks one of these files still loses the
    // others.
    for (const char* extension : {".jsv", ".jcl", ".tga", ".jls"})
        platform::DeleteFile(GetSavePath(*saveName, extension));
    // Scanned anew instead of erasing one entry: with more than 64 saves, an older one now moves
    // up into the list.
    ScanForSavedGames();
    FillList();
}

/// With no game to return to, the script offers the main menu instead.
void CLoadGame::Leave() {
    if (CFormManager::IsGameLost()) {
        ExecuteCommand({.id = EEventCommand::RunTransition, .commandLine = "mmenu_on"});
    } else {
        ExecuteCommand({.id = EEventCommand::CloseForm});
    }
}
