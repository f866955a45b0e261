#pragma once

/// The engine's list of obstacles as an enumeration of the toolkit. A kind's value is its entry in that list; the
/// obstacle table answers for the kinds by index, value and name.
struct TRoomsAbsticles {
    static void Register();
    /// Follows the engine's list after that has been loaded again. Values stored before keep their numbers.
    static void Refill();
};
