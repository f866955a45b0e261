// The rooms file of a level: its sounds and the walls between its rooms, read as a level loads it.

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/TypesList.h"
#include "tests/fuzz/FuzzStage.h"
#include "tests/support/ToolkitFiles.h"

namespace {

/// The rooms' sounds are toolkit values, read through the toolkit's files.
struct RoomsStage {
    RoomsStage() {
        RegisterBaseTypes();
        GetToolkitStartupInfo()->pFileSystem = &files;
    }

    FuzzStage& stage = FuzzRig<FuzzStage>();
    MemoryToolkitFiles files;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStage& stage = FuzzRig<RoomsStage>().stage;
    WriteInput("areas/test/rooms_info", AsText(data, size));
    stage.RestartLevel();
    stage.Play(40);
    stage.ForgetInput();
    return 0;
}
