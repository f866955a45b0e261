// The door sounds of a level, read into the doors that its entities name, written again and read back: the second
// reading must give every door the sounds of the first.

#include <cstdlib>

#include "cl/Quib/GameEditor/DoorSounds.h"
#include "tests/fuzz/FuzzRig.h"
#include "tests/support/CoreRig.h"

namespace {

const std::string kPath = DoorsInfoPath("areas/test/");

/// Doors in rooms, one in no room, and a second door of a name.
void AddDoors(CDoorSoundsTable& table) {
    for (const char* name : {"gate:hall", "gate:yard", "gate:", "hatch:hall"}) table.Add(name);
}

void ReadDoors(CDoorSoundsTable& table) {
    AddDoors(table);
    table.Load(kPath);
}

bool HaveTheSameSounds(const CDoorSoundsTable& first, const CDoorSoundsTable& second) {
    for (int index = 0; index < first.GetCount(); ++index) {
        if (first[index].openSound != second[index].openSound || first[index].closeSound != second[index].closeSound) {
            return false;
        }
    }
    return true;
}

/// Written by the table itself, inside the rig's folder.
std::string SampleDoors() {
    FuzzRig<CoreRig>();
    CDoorSoundsTable table;
    AddDoors(table);
    table.Find("gate:yard")->closeSound = "waves/doors/shut.xsa";
    table.Find("gate:")->openSound = "waves/doors/open.xsa";
    table.Find("hatch:hall")->openSound = "waves/doors/hatch up.xsa";
    table.Save(kPath);
    return EngineRig::ReadFile(kPath).value_or("");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked({{"doors_info", SampleDoors}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CoreRig& rig = FuzzRig<CoreRig>();
    WriteInput(kPath, AsText(data, size));
    CDoorSoundsTable table;
    ReadDoors(table);
    if (table.Save(kPath) == 0) {
        CDoorSoundsTable again;
        ReadDoors(again);
        if (!HaveTheSameSounds(table, again)) std::abort();
    }
    Forget(rig);
    return 0;
}
