#pragma once

#include <cstdint>
#include <string_view>

/// The engine's list of obstacles as an enumeration of the toolkit. A kind's value is its entry in that list. Until it
/// is registered there are no kinds.
struct TRoomsAbsticles {
    static void Register();
    /// Follows the engine's list after that has been loaded again. Values stored before keep their numbers.
    static void Refill();

    static int GetKindCount();
    // Both answer null when there is no such kind.
    static const char* GetKindNameAt(int index);
    static const char* GetKindName(int32_t value);
    /// kNoObstacle when no kind has the name.
    static int32_t GetKindValue(std::string_view name);
};
