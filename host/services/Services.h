#pragma once

#include <string>
#include <vector>

#include "engine/AppWindowInfo.h"
#include "engine/CSysTimer.h"
#include "engine/EngineInterface.h"
#include "host/services/Allocator.h"
#include "host/services/Book.h"
#include "host/services/CallTrace.h"
#include "host/services/Commands.h"
#include "host/services/Cvars.h"
#include "host/services/FileSystem.h"
#include "host/services/Input.h"
#include "host/services/Log.h"
#include "host/services/Renderer.h"
#include "host/services/Resources.h"
#include "host/services/Sound.h"
#include "host/services/StringPool.h"

namespace host {

class IGameSide;

/// All the services of the stand-in engine, and the EngineInterface that leads to them.
///
/// The table's functions have no object to go by, so a process has one Services at a time. While it lives it is the
/// process's `gm` and its window is the platform's. It must outlive the module and everything that holds an argument.
class Services {
public:
    /// The window's clock is the only one: a ManualWindow makes all time manual.
    explicit Services(platform::IWindow& window);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Plugs in scene, game interface and server; null takes them out. Without them there is no game: the table has no
    /// scene, game interface or obstacles, and finds no map, save or rules.
    void SetGameSide(IGameSide* game);
    IGameSide* GetGameSide() const { return m_pGame; }

    /// The engine's share of a frame, before the module's: time moves on and the queued commands run.
    void BeginFrame();
    /// Ticks the game timer, and lets sounds and video play on for that long.
    void UpdateTime();

    CallTrace trace;
    Log log;
    Allocator allocator{log, trace};
    StringPool stringPool{allocator};
    Cvars cvars{trace};
    Commands commands{cvars, log, trace};
    FileSystem files{trace};
    Input input{commands, trace};
    Sound sound{log, trace};
    Resources resources{sound, trace};
    Book book{sound, log, trace};
    Renderer renderer{cvars, trace};
    CSysTimer timer;
    AppWindowInfo windowInfo;
    /// The engine's lines under the open console.
    std::vector<std::string> statusLines;
    /// The profiler scopes that are open.
    int profileDepth = 0;
    /// "g_paused", which stays where it is as long as the variables live.
    CVar* pausedVariable = nullptr;

    /// What GetKavloClientAPI is handed.
    EngineInterface table{};

private:
    void FillObjectSlots();

    IGameSide* m_pGame = nullptr;
};

}  // namespace host
