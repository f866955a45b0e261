/*
 * Connects the engine's log, call trace and command queue to vectors through listeners, then lets
 * a test move the clock, change keys and take what has gathered. Each Take swaps its container for
 * an empty one, so no entry comes back twice. The filtered forms erase what does not match and
 * then call the plain form.
 */
#include "tests/support/EngineRig.h"

#include <cstdlib>
#include <utility>

#include "base/Text.h"
#include "platform/Environment.h"

EngineRig::EngineRig() {
    // Keeps saves, log and configuration out of the Documents folder of whoever runs the tests.
    platform::WriteEnvironment("tovanquelis2_dev_vers", "1");

    // The listeners capture `this`, so the rig must keep its address for as long as the services
    // can call them.
    engine.log.listener = [this](const host::LogLine& line) { logged.push_back(line); };
    engine.trace.listener = [this](const std::string& call) { m_Calls.push_back(call); };
    engine.commands.listener = [this](const std::string& line, ExecMode) { m_Commands.push_back(line); };
}

void EngineRig::AdvanceTime(uint32_t milliseconds) {
    window.AdvanceClock(milliseconds);
    engine.UpdateTime();
}

void EngineRig::PressKey(Key key) {
    engine.input.Press(key);
    engine.input.Update();
}

void EngineRig::ReleaseKey(Key key) {
    engine.input.Release(key);
    engine.input.Update();
}

void EngineRig::WriteFile(std::string_view path, std::string_view bytes) {
    // A failure of either step marks the test as failed but does not end it, since EXPECT_TRUE
    // carries on.
    EXPECT_TRUE(platform::CreateParentFolders(path) && platform::File::Create(path).Write(bytes)) << path;
}

std::optional<std::string> EngineRig::ReadFile(std::string_view path) {
    return platform::ReadWholeFile(path);
}

EngineRig::Lines EngineRig::TakeLog() {
    Lines lines;
    for (host::LogLine& line : std::exchange(logged, {})) lines.push_back(std::move(line.text));
    return lines;
}

EngineRig::Lines EngineRig::TakeLog(host::LogChannel channel) {
    // The other channels' lines are lost here: with lines from A, B and A, asking for A returns
    // two and leaves nothing for a later call that asks for B.
    std::erase_if(logged, [channel](const host::LogLine& line) { return line.channel != channel; });
    return TakeLog();
}

EngineRig::Lines EngineRig::TakeCalls() {
    return std::exchange(m_Calls, {});
}

EngineRig::Lines EngineRig::TakeCalls(std::string_view prefix) {
    std::erase_if(m_Calls, [prefix](const std::string& call) { return !call.starts_with(prefix); });
    return TakeCalls();
}

EngineRig::Lines EngineRig::TakeCommands() {
    return std::exchange(m_Commands, {});
}

host::DrawList EngineRig::TakeDraws() {
    return std::exchange(engine.renderer.GetPending(), {});
}

host::SceneFrame EngineRig::TakeSceneFrame() {
    return std::exchange(scene.frame, {});
}

std::string EngineRig::TextureName(TextureHandle texture) {
    return std::string(ViewOf(engine.renderer.GetTextureName(texture)));
}
