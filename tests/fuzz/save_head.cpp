// The head of a saved game, its ".jsv", which the host reads for the map's name before anything else of the save.

#include "engine/CMedia.h"
#include "host/services/game/Descriptions.h"
#include "tests/fuzz/FuzzRig.h"
#include "tests/support/EngineRig.h"

namespace {

std::string SampleHead() {
    FuzzRig<EngineRig>();
    CMedia head;
    head.OpenWrite("fuzz", host::kSaveExtension);
    XString map("sample");
    host::ArchiveSaveHead(head, map);
    head.Close();
    return EngineRig::ReadFile(head.GetFileName(host::kSaveExtension)).value_or("");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked({{"sample.jsv", SampleHead}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EngineRig& rig = FuzzRig<EngineRig>();
    WriteInput("saves/fuzz.jsv", AsText(data, size));
    XString map;
    if (rig.gameSide.ReadSaveInfo("fuzz", map)) host::MapFolderOf(map.c_str());
    Forget(rig);
    return 0;
}
