// The level map that the compass and the map view draw, read into a running level. Reading a map replaces the last.

#include "tests/fuzz/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStage& stage = FuzzRig<FuzzStage>();
    WriteInput("areas/test/map", AsText(data, size));
    stage.game.m_LevelMap.LoadMap("areas/test/map");
    stage.Play(40);
    stage.ForgetInput();
    return 0;
}
