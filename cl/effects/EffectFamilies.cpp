#include "cl/effects/EffectTable.h"

// A family is one source file of related types, and this is all that it shows of itself: a function named after the
// file, which adds its types to the table. They are declared here and in no header, so a new family rebuilds no other.

// The screen and the weather.

// Weapons and their hits.

// Explosions, fire, smoke and debris.

// Containers, water and vehicles.

// Characters, lightning, rain and power-ups.

void AddEffectFamilies([[maybe_unused]] EffectTable& table) {
    // The screen and the weather.

    // Weapons and their hits.

    // Explosions, fire, smoke and debris.

    // Containers, water and vehicles.

    // Characters, lightning, rain and power-ups.
}
