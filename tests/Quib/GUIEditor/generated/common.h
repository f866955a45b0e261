#pragma once

// The common header of the generated classes of these tests: the toolkit's declarations and the classes' headers.

#include "Quib/GUIEditor/Generated/common.h"
#include "tests/Quib/GUIEditor/generated/CustomMainForm.hgen"
