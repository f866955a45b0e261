#pragma once

#include "base/FixedString.h"
#include "engine/Keys.h"

/// The name of a key as the player is shown it, in capitals. Empty for a key that has none.
XStringW KeyDisplayName(Key key);
