// The game configuration file, read into a running level.

#include "tests/fuzz/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStage stage;
    EngineRig::WriteFile("game.cfg", {reinterpret_cast<const char*>(data), size});
    stage.game.ReadGameConfig("game.cfg");
    stage.Play(40);
    return 0;
}
