#pragma once

#include "engine/IToolkitTypes.h"

class CTypeBuilderFactory;

/// The toolkit's type builder as the host sees it, over the context's factory.
IToolkitTypes* PublishToolkitTypes(const CTypeBuilderFactory* factory);
