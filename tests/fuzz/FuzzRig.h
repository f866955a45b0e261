#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// What every fuzzer shares. The rig is made on the first input and lives for the whole run; Forget drops what it
/// gathered of the last input, so that only the code under test can make memory grow.
template <typename Rig>
Rig& FuzzRig() {
    static Rig* const rig = new Rig;
    return *rig;
}

template <typename Rig>
void Forget(Rig& rig) {
    rig.TakeLog();
    rig.TakeCalls();
    rig.TakeCommands();
    rig.TakeDraws();
    rig.TakeSceneFrame();
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
