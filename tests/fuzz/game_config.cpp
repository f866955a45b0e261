// The game configuration file, read into a running level. Reading a configuration replaces the last.

#include "tests/fuzz/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStage& stage = FuzzRig<FuzzStage>();
    WriteInput("game.cfg", AsText(data, size));
    stage.game.ReadGameConfig("game.cfg");
    stage.Play(40);
    stage.ForgetInput();
    return 0;
}
