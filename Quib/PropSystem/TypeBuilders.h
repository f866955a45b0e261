#pragma once

#include "base/TypeBuilders.h"

/// The toolkit's own factory, one static object, which the toolkit's context offers unless the application brings its
/// own; nothing in the toolkit calls it.
extern CTypeBuilderFactory& g_TypeBuilderFactory;
