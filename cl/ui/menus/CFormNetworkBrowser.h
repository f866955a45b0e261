#pragma once

#include <vector>

#include "cl/ui/menus/MenuForm.h"
#include "engine/XServerInfo.h"

/// The multiplayer menu: the servers that the engine finds, an address to connect to, and the choice of the game mode.
/// Nothing that a server reports reaches a command or a path unchecked.
class CFormNetworkBrowser final : public MenuForm<CFormNetworkBrowser> {
public:
    using MenuForm::MenuForm;

    void Activate() override;
    void Deactivate() override;
    void ProcessMouse() override;
    void Draw() override;
    void OnServerInfo(const void* record) override;
    /// Loads the icons, which are kept for the life of the form.
    void FinishConstruction() override;

    CPropertyText& server_list = properties.Add<CPropertyText>("server_list", u"serverlist");
    /// Added to the selected row of the list to give `srv_selected`; only scripts change it.
    CPropertyInt& srv_position = properties.Add<CPropertyInt>("srv_position");
    CPropertyInt& srv_selected = properties.Add<CPropertyInt>("srv_selected");
    CPropertyText& map_shot = properties.Add<CPropertyText>("map_shot", u"mapshot");
    CPropertyText& map_desc = properties.Add<CPropertyText>("map_desc", u"mades");
    /// Makes room for one icon before a server's name.
    CPropertyText& icon_skip_text = properties.Add<CPropertyText>("icon_skip_text", u"    ");

private:
    static constexpr size_t kMaxServers = 128;
    static constexpr size_t kMaxModes = 128;

    struct TGameModeEntry {
        XString name;
        XString title;  ///< UTF-8.
    };

    bool RunOwnCommand(EEventCommand id) override;

    void Rescan();
    void AddServer(const XServerInfo& posted);
    void RebuildServerList() const;
    XStringW GetNameCell(const XServerInfo& server) const;
    void ShowServerDetails() const;
    void OnServerListClicked();
    void CopyAddressToIp() const;
    void Connect() const;

    void UpdateGameModes();
    /// False when there are no rules files.
    bool ScanGameModes();
    void AddGameMode(const XString& rulesName);

    std::vector<XServerInfo> m_Servers;   ///< In the order of their arrival.
    std::vector<TGameModeEntry> m_Modes;  ///< By name; scanned once.
    Texture m_hPasswordIcon;
    Texture m_hDedicatedIcon;
};
