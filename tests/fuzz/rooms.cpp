// The rooms file of a level: its sounds and the walls between its rooms.

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/TypesList.h"
#include "cl/game/audio/RoomsFile.h"
#include "tests/fuzz/FuzzStage.h"
#include "tests/support/ToolkitFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStage stage;
    RegisterBaseTypes();
    MemoryToolkitFiles saved;
    GetToolkitStartupInfo()->pFileSystem = &saved;
    EngineRig::WriteFile("areas/test/rooms_info", {reinterpret_cast<const char*>(data), size});
    LoadRoomsInformation();
    stage.Play(40);
    GetToolkitStartupInfo()->pFileSystem = nullptr;
    ReleaseBaseTypes();
    return 0;
}
