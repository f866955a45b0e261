// A damaged saved game, loaded through the client's archive entry into a running level that then plays on.

#include "cl/Entries.h"
#include "engine/CMedia.h"
#include "tests/fuzz/FuzzRig.h"
#include "tests/fuzz/FuzzStage.h"

namespace {

constexpr char kPath[] = "saves/fuzz.jcl";

/// A save of a level that has speech, a delayed dialogue and a local entity going.
std::string SampleSave() {
    FuzzStage stage;
    stage.Send(194, {.param = 2, .text = "a"});
    stage.Send(200, {.entity = 0x0301});
    stage.Step();
    CMedia archive;
    archive.OpenWrite("fuzz", "jcl");
    Client_Archive(&archive);
    archive.Close();
    return EngineRig::ReadFile(archive.GetFileName("jcl")).value_or("");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked({{"sample.jcl", SampleSave}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStage& stage = FuzzRig<FuzzStage>();
    stage.RestartLevel(/*frames=*/0);
    WriteInput(kPath, AsText(data, size));
    // With the small buffer, which the reading refills again and again: making and freeing the large one costs the
    // sanitizer a hundred times what the input does.
    CMedia archive;
    if (archive.OpenRead("fuzz", "jcl", /*small=*/true)) Client_Archive(&archive);
    stage.Play(40);
    stage.ForgetInput();
    return 0;
}
