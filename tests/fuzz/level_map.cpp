// The level map that the compass and the map view draw, read into a running level.

#include "tests/fuzz/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStage stage;
    EngineRig::WriteFile("areas/test/map", {reinterpret_cast<const char*>(data), size});
    stage.game.m_LevelMap.LoadMap("areas/test/map");
    stage.Play(40);
    return 0;
}
