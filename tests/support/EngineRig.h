#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/services/ManualWindow.h"
#include "host/services/Services.h"
#include "host/services/game/GameSide.h"
#include "tests/support/TemporaryFolder.h"

/// The stand-in engine for one test: its services are `gm`, the clock stands still until it is advanced, the game's and
/// the user's files lie in an empty temporary folder, and all that the code under test prints, calls or draws is kept.
///
/// What uses the services must be destroyed before the rig, as the members of a fixture derived from it are.
class EngineRig {
public:
    using Lines = std::vector<std::string>;

    EngineRig();

    /// Moves the clock and lets the engine's timer, sounds and video follow. Queued commands stay queued.
    void AdvanceTime(uint32_t milliseconds);

    /// Each changes the key at once, in an input frame of its own. For code that calls IEngineInput::Update itself, use
    /// engine.input.Press and Release.
    void PressKey(Key key);
    void ReleaseKey(Key key);

    /// Creates the file's folders too.
    static void WriteFile(std::string_view path, std::string_view bytes);
    static std::optional<std::string> ReadFile(std::string_view path);

    // Each Take returns what has gathered since the last one, oldest first.

    /// The printed lines of all channels, or of one. Either form empties the whole log.
    Lines TakeLog();
    Lines TakeLog(host::LogChannel channel);
    /// The calls to the services, as host::CallTrace describes them: `PlaySample("waves/click", 0)`.
    Lines TakeCalls();
    /// Only the calls whose description begins like this; the others are dropped.
    Lines TakeCalls(std::string_view prefix);
    /// The lines handed to IEngineCommands, whether or not they have run.
    Lines TakeCommands();
    /// What was drawn since the last EndFrame or Take; engine.renderer.GetLastFrame has a frame that was ended.
    host::DrawList TakeDraws();
    /// The same for the entities, lights and batches that were given to the scene.
    host::SceneFrame TakeSceneFrame();
    std::vector<host::DrawnQuad> TakeQuads() { return TakeDraws().quads; }

    /// The name that a texture was loaded by; empty for no texture.
    std::string TextureName(TextureHandle texture);

private:
    // These come first because they listen to the services to the very end.
    Lines m_Calls;
    Lines m_Commands;

public:
    /// The lines that TakeLog has not taken.
    std::vector<host::LogLine> logged;
    TemporaryFolder folder;
    host::ManualWindow window;
    host::Services engine{window};
    host::GameSide gameSide{engine};
    /// Empty at first: `scene.level.AddFloor()`, `AddBlock` and `AddRoom` give traces something to meet, and
    /// `scene.CountInstances("smoke")` tells what is alive. Particles live on with AdvanceTime.
    host::Scene& scene = gameSide.scene;
};

/// The fixture of every test that needs the engine.
class EngineTest : public testing::Test, public EngineRig {};
