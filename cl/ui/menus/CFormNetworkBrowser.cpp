#include "cl/ui/menus/CFormNetworkBrowser.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "cl/core/Variables.h"
#include "cl/ui/base/IFormGame.h"
#include "engine/EngineFile.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineCommands.h"
#include "engine/ILocBook.h"
#include "engine/XGameRules.h"
#include "engine/XMapInfo.h"

namespace {

constexpr const char* kAddressField = "ip";
constexpr const char* kModeList = "mode_scrollbox";
constexpr const char* kModeSlider = "mode_slider";

enum ServerColumn : int32_t { kNameColumn, kMapColumn, kPlayersColumn, kModeColumn };

/// A text of a posted record, whose length word means nothing and whose terminator may be missing.
template <int N>
FixedString<N> Terminated(const FixedString<N>& posted) {
    const std::string_view field(posted.c_str(), FixedString<N>::kMaxLength);
    return field.substr(0, field.find('\0'));
}

bool StaysInFolder(std::string_view path) {
    const std::string_view segments = va("/%s/", ToForwardSlashes(path));
    return !segments.starts_with("//") && segments.find("/../") == std::string_view::npos;
}

bool IsPlainAddress(std::string_view address) {
    return std::all_of(address.begin(), address.end(), [](char character) {
        const bool isLetter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
        return isLetter || IsDigit(character) || std::string_view(".-_:").find(character) != std::string_view::npos;
    });
}

/// The description of the server's map, read from `mapPath`, which is its name in "areas/". A name from the network
/// that would lead out of that folder ("../x") names no map, so a server cannot have the game read its other files.
std::optional<XMapInfo> FindMapOf(const XServerInfo& server, const char* mapPath) {
    XMapInfo map{.name = server.mapName, .picture = kDefaultPicture};
    if (!StaysInFolder(server.mapName) || !gm->GetMapInfo(mapPath, map)) return std::nullopt;
    return map;
}

const char16_t* GetMapCell(const XServerInfo& server) {
    const XString mapPath = va("areas/%s", server.mapName);  // as far as a name holds it
    const auto map = FindMapOf(server, mapPath.c_str());
    return map ? g_pFormGame->GetLocText(map->title.c_str(), BookScope::Any) : Utf8ToWide(server.mapTitle);
}

const char16_t* GetModeCell(const XServerInfo& server) {
    constexpr std::string_view kKeyPrefix = "ui_mp_";
    // The name is joined only where the whole key fits in a name; otherwise the prefix stands alone.
    const bool fits = std::ssize(kKeyPrefix) + server.gameRules.Length() < XString::kMaxLength;
    const XString key = fits ? XString(va("%s%s", kKeyPrefix, server.gameRules)) : XString(kKeyPrefix);
    ILocTextTable* texts = gm->LOC_GetBook()->GetEntry13();
    return texts->HasText(key.c_str()) ? texts->GetText(key.c_str()) : AnsiToWide(server.gameRules);
}

/// The path of the map whose details are shown: without the name when the whole would not fit in a path.
XPathString GetDetailsPath(const XServerInfo& server) {
    constexpr std::string_view kFolder = "areas/";
    const bool fits = std::ssize(kFolder) + server.mapName.Length() < XPathString::kMaxLength;
    return fits ? XPathString(va("%s%s", kFolder, server.mapName)) : XPathString(kFolder);
}

/// The small picture of a map: its picture's path followed by "_small", or the path alone where that would not fit.
XPathString GetSmallPicture(const XMapInfo& map) {
    constexpr std::string_view kSuffix = "_small";
    const bool fits = map.picture.Length() + std::ssize(kSuffix) < XPathString::kMaxLength;
    return fits ? XPathString(va("%s%s", map.picture, kSuffix)) : map.picture;
}

void ChangeMode(const XString& name) {
    gm->pCommands->ExecuteText(va("changemode %s", name), ExecMode::Now);
}

}  // namespace

void CFormNetworkBrowser::FinishConstruction() {
    m_hPasswordIcon.Load("textures/ui/pass_icon.xrs");
    m_hDedicatedIcon.Load("textures/ui/dedicated_icon.xrs");
}

void CFormNetworkBrowser::Activate() {
    CForm::Activate();
    Rescan();
    RebuildServerList();
    UpdateGameModes();
    srv_selected.Set(0);
}

void CFormNetworkBrowser::Deactivate() {
    // The next activation returns to the script values, which are to have the chosen mode.
    for (const char* controlName : {kModeList, kModeSlider}) {
        if (const MenuControl control = Named(controlName)) control->StoreScriptProperties();
    }
    CForm::Deactivate();
    gm->pCommands->ExecuteText("stop_connect");
}

bool CFormNetworkBrowser::RunOwnCommand(EEventCommand id) {
    switch (id) {
        case EEventCommand::Connect:
            Connect();
            return true;
        case EEventCommand::RefreshList:
            RebuildServerList();
            return true;
        case EEventCommand::Rescan:
            Rescan();
            return true;
        default:
            return false;
    }
}

void CFormNetworkBrowser::ProcessMouse() {
    const auto clickedMode = [&] {
        return WasClickedLast(kModeList) ? Named(kModeList).FindSelected(m_Modes) : nullptr;
    };

    const TGameModeEntry* modeBefore = clickedMode();
    CForm::ProcessMouse();
    if (WasClickedLast(server_list.GetAnsi())) OnServerListClicked();
    if (const TGameModeEntry* mode = clickedMode(); mode && mode != modeBefore) ChangeMode(mode->name);
}

void CFormNetworkBrowser::OnServerListClicked() {
    ShowServerDetails();
    const MenuControl list = InRole(server_list);
    // The row counts in the whole table, as the details shown do: the visible row alone would take another server
    // than the one clicked, and copy its host, as soon as the list is scrolled.
    srv_selected.Set(list.GetInt("permanent_row_selected") + srv_position.Get());

    const bool hitRow = !list->state.Has(FormControlState::ClickMissed) && list.GetInt("rows_used") > 0;
    if (hitRow && GetInput().Released().Has(FormInput::LeftButton)) CopyAddressToIp();
}

void CFormNetworkBrowser::Draw() {
    constexpr XVec2 kIconSize{16.0f, 16.0f};

    CForm::Draw();
    const MenuControl list = m_Servers.empty() ? nullptr : InRole(server_list);
    const int32_t rows = list.GetInt("rows");
    if (rows <= 0) return;

    // The icons follow the list's scrolling and stop with its rows: by their index in the table alone, they would stand
    // beside other servers, or below the list, as soon as it is scrolled.
    const int64_t first = list.GetInt("permanent_row_position");
    const int32_t rowHeight = list.GetInt("height") / rows;
    for (int64_t index = Max<int64_t>(first, 0); index < Min<int64_t>(first + rows, std::ssize(m_Servers)); ++index) {
        const ServerFlags flags = m_Servers[static_cast<size_t>(index)].flags;
        XVec2 centre = list->GetRect().Corner() + kIconSize / 2;
        centre.y += static_cast<float>((index - first) * rowHeight);
        if (flags.Has(ServerFlag::Password)) {
            DrawFormQuad(m_hPasswordIcon, centre, kIconSize, kColorWhite);
            centre.x += kIconSize.x;
        }
        if (flags.Has(ServerFlag::Dedicated)) DrawFormQuad(m_hDedicatedIcon, centre, kIconSize, kColorWhite);
    }
}

void CFormNetworkBrowser::OnServerInfo(const void* record) {
    if (record) AddServer(*static_cast<const XServerInfo*>(record));
}

void CFormNetworkBrowser::Rescan() {
    m_Servers.clear();
    RebuildServerList();
    gm->RefreshServerList();
}

void CFormNetworkBrowser::AddServer(const XServerInfo& posted) {
    if (m_Servers.size() < kMaxServers) {
        XServerInfo server = posted;
        for (XString* text : {&server.name, &server.address, &server.mapTitle, &server.gameRules}) {
            *text = Terminated(*text);
        }
        server.mapName = Terminated(server.mapName);

        const auto hasAddress = [&](const XServerInfo& known) { return known.address == server.address; };
        if (std::any_of(m_Servers.begin(), m_Servers.end(), hasAddress)) return;
        m_Servers.push_back(server);
        RebuildServerList();
    }
    CopyAddressToIp();
}

void CFormNetworkBrowser::RebuildServerList() const {
    const MenuControl list = InRole(server_list);
    list.BeginRows(m_Servers.size());
    for (size_t row = 0; row < m_Servers.size(); ++row) {
        const XServerInfo& server = m_Servers[row];
        list.SetCell(row, kNameColumn, GetNameCell(server));
        list.SetCell(row, kMapColumn, GetMapCell(server));
        list.SetCell(row, kPlayersColumn, vaW(u"%d / %d", server.players, server.maxPlayers));
        list.SetCell(row, kModeColumn, GetModeCell(server));
    }
    ShowServerDetails();
    list.EndRows();
}

XStringW CFormNetworkBrowser::GetNameCell(const XServerInfo& server) const {
    XStringW cell = AnsiToWide(server.name);
    for (const ServerFlag icon : {ServerFlag::Password, ServerFlag::Dedicated}) {
        if (!server.flags.Has(icon)) continue;
        XStringW indented = icon_skip_text.Get();
        if (indented.Length() + cell.Length() < XStringW::kMaxLength) indented.Append(cell);
        cell = indented;
    }
    return cell;
}

void CFormNetworkBrowser::ShowServerDetails() const {
    const MenuControl picture = InRole(map_shot);
    const XServerInfo* server = m_Servers.empty() ? nullptr : InRole(server_list).FindSelected(m_Servers);
    const auto map = server ? FindMapOf(*server, GetDetailsPath(*server).c_str()) : std::nullopt;
    if (map) {
        picture.ShowPreview(GetSmallPicture(*map));
        InRole(map_desc).SetText("text", g_pFormGame->GetLocText(map->description.c_str(), BookScope::Any));
    } else if (picture) {
        picture.ClearPreview();
        InRole(map_desc).SetText("text", u"");
    }
}

void CFormNetworkBrowser::CopyAddressToIp() const {
    const auto selected = static_cast<size_t>(srv_selected.Get());
    if (selected >= m_Servers.size()) return;

    const std::string_view address = m_Servers[selected].address;
    const size_t colon = address.find(':');
    if (colon != std::string_view::npos && colon > 0)
        Named(kAddressField).SetText("text", AnsiToWide(address.substr(0, colon)));
}

void CFormNetworkBrowser::Connect() const {
    // Typed by the player, the address goes into a console line: anything but a host name or address and a port could
    // add commands of its own to it ("a;exit").
    XString address = Named(kAddressField).GetAnsi("text");
    if (address.IsEmpty() || !IsPlainAddress(address)) return;

    // An address that names its port keeps it; a second one after it would make it no address at all.
    const XString port = va(":%d", net_hostport->intValue);
    const bool hasPort = address.View().find(':') != std::string_view::npos;
    if (!hasPort && address.Length() + port.Length() < XString::kMaxLength) address.Append(port);
    gm->pCommands->ExecuteText(va("connect %s", address));
}

void CFormNetworkBrowser::UpdateGameModes() {
    if (!m_Modes.empty()) {
        if (const TGameModeEntry* mode = Named(kModeList).FindSelected(m_Modes)) ChangeMode(mode->name);
        return;
    }
    if (!ScanGameModes()) return;

    Named(kModeList).FillScrollBox(m_Modes, [](const TGameModeEntry& mode) { return Utf8ToWide(mode.title); });
    if (!m_Modes.empty()) ChangeMode(m_Modes.front().name);
}

bool CFormNetworkBrowser::ScanGameModes() {
    const bool found =
        ForEachEngineFile("game_rules/*.rules", [this](std::string_view file) { AddGameMode(StripExtension(file)); });
    std::sort(m_Modes.begin(), m_Modes.end(),
              [](const TGameModeEntry& a, const TGameModeEntry& b) { return a.name.View() < b.name.View(); });
    return found;
}

void CFormNetworkBrowser::AddGameMode(const XString& rulesName) {
    const auto hasName = [&](const TGameModeEntry& mode) { return mode.name == rulesName; };
    if (m_Modes.size() >= kMaxModes || std::any_of(m_Modes.begin(), m_Modes.end(), hasName)) return;

    // The rules' name goes into the console line "changemode %s": one that could end it ("x;quit") is not offered.
    XGameRules rules;
    if (gm->LoadGameRules(rules, rulesName.c_str()) && IsSafeCommandArgument(rules.name)) {
        m_Modes.push_back({rules.name, rules.title});
    }
}
