// The server records that the engine posts to the server browser: any bytes, record after record, with the user
// scrolling, clicking and asking for a rescan between them, in the shipped browser form.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "cl/ui/menus/CFormNetworkBrowser.h"
#include "engine/XServerInfo.h"
#include "tests/fuzz/FuzzForms.h"
#include "tests/support/TestFonts.h"

namespace {

std::string ShippedForm() {
    std::ifstream file(KAVLO_DATA "/ui/mp_main.form", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct FuzzBrowser final : FuzzForms {
    FuzzBrowser() {
        WriteFile("ui/mp_main.form", ShippedForm());
        for (const char* font : {"font/menu", "font/text", "font/title"}) WriteTestFont(font);
    }

    /// A browser just opened, from its shipped form, in a manager of its own.
    void Open() {
        BeginInput();
        form = &manager->AddForm(CreateMenu<CFormNetworkBrowser>("mp_main"));
        manager->ActivateForm("mp_main");
        Frame();
    }

    void Run(FuzzedDataProvider& input) {
        while (input.remaining_bytes() > 0) {
            XServerInfo server;
            const std::vector<uint8_t> bytes = input.ConsumeBytes<uint8_t>(sizeof server);
            std::memcpy(static_cast<void*>(&server), bytes.data(), bytes.size());
            manager->OnServerInfo(&server);
            // Then what the user does before the next record arrives.
            switch (input.ConsumeIntegralInRange(0, 5)) {
                case 0:
                    Frame();
                    break;
                case 1:
                    Click(input.ConsumeIntegralInRange(0, 639), input.ConsumeIntegralInRange(0, 479));
                    break;
                case 2:
                    ScrollTo(input.ConsumeIntegral<int8_t>());
                    break;
                case 3:
                    manager->OnServerInfo(nullptr);
                    break;
                case 4:
                    Click(395, 439);  // "Rescan"
                    break;
                default:
                    break;
            }
        }
        Frame();
        ForgetInput();
    }

    void ScrollTo(int row) {
        // The browser may have been left by a click on one of its buttons.
        if (!manager->HasCurrentForm() || manager->GetCurrentForm() != form) return;
        form->FindElementProperty("serverlist", "permanent_row_position", Lookup::Reported)->SetInt(row);
        Frame();
    }
};

std::string AsBytes(const XServerInfo& server) {
    return {reinterpret_cast<const char*>(&server), sizeof server};
}

/// The servers of the shipped list, each followed by a frame: the records are read from the front of an input, and
/// what the user does from its back.
std::string ShippedServers() {
    const XServerInfo servers[] = {
        {.name = "Evening match",
         .address = "192.0.2.10:27400",
         .mapTitle = "The Yard",
         .mapName = "sample",
         .players = 3,
         .maxPlayers = 8,
         .gameRules = "deathmatch"},
        {.name = "Club night",
         .address = "192.0.2.11:27400",
         .mapTitle = "The Yard",
         .mapName = "sample",
         .players = 6,
         .maxPlayers = 12,
         .gameRules = "teamplay",
         .flags = ServerFlag::Password},
        {.name = "Practice",
         .address = "192.0.2.12:27400",
         .mapTitle = "The Range",
         .mapName = "range",
         .players = 0,
         .maxPlayers = 16,
         .gameRules = "deathmatch",
         .flags = ServerFlag::Dedicated},
    };
    std::string input;
    for (const XServerInfo& server : servers) input += AsBytes(server);
    return input + std::string(std::size(servers), '\0');
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked({{"servers.bin", ShippedServers}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzBrowser& browser = FuzzRig<FuzzBrowser>();
    FuzzedDataProvider input(data, size);
    browser.Open();
    browser.Run(input);
    return 0;
}
