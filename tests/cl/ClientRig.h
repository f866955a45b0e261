#pragma once

#include "Quib/Controls/ControlFlags.h"
#include "Quib/GUIManager.h"
#include "Quib/GUIShared/Toolkit.h"
#include "cl/Quib/GameEditor/EditorFileDialog.h"
#include "engine/ClientTable.h"
#include "tests/support/EngineRig.h"
#include "tests/support/GameData.h"
#include "tests/support/TestFonts.h"

/// The whole module as a host meets it: loaded, and started by the tests that want it so.
class LoadedClientTest : public EngineTest {
protected:
    LoadedClientTest() {
        WriteSystemFonts();
        WriteCreditsFiles();
        WriteFile("font/small.jfn", TestFontBytes("small"));
        // The desktop cannot start without the script debugger's form.
        CopyGameData("scripts/gui/luadebuggerform.cff");
        GetKavloClientAPI(&engine.table, &client);
    }

    ~LoadedClientTest() override {
        if (client.pConsole) client.Client_Shutdown();
        // What a host never sees again, since it unloads the module.
        GetToolkitStartupInfo()->pTimeSource = nullptr;
        g_GUIModeFlags = {};
        ForgetDialogFolder();
    }

    void RunFrame(uint32_t milliseconds = 20) {
        AdvanceTime(milliseconds);
        client.Client_GameFrame(0);
    }

    /// The calls to the engine that a console line causes.
    Lines CallsOf(const std::string& line) {
        TakeCalls();
        EXPECT_TRUE(engine.commands.Run(line)) << line;
        return TakeCalls();
    }

    std::vector<DrawnText> LastFrameTexts() { return ReadTexts(engine.renderer.GetLastFrame().quads, engine.renderer); }

    ClientTable client{};
};

class ClientTest : public LoadedClientTest {
protected:
    ClientTest() {
        client.Client_Init();
        TakeLog();
        TakeCalls();
    }
};
