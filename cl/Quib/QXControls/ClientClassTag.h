#pragma once

#include <source_location>

#include "Quib/PropSystem/Registration.h"
#include "base/Memory.h"

// The toolkit books its classes' information and what it makes by class name under its own tag. A class of the
// client's own books both under the default tag instead, as everything else that the client's code makes; the toolkit
// still initialises and destroys its instances, and its property records stay under the toolkit's tag.

/// The registration of a class of the client's own, to be described further.
#define REGISTER_CLIENT_CLASS(Class, Parent, flags) RegisterClass<Class, Parent, MemoryTag::Default>(flags)

/// The registration of a class of the form editor and of the game tools: a class is registered at most once, so a name
/// in use is reported and leaves the first registration as it is; its registration errors name the class's own source
/// file and line, and its information and instances are booked under the default tag.
#define REGISTER_TOOL_CLASS(Class, Parent, flags) \
    RegisterClass<Class, Parent, MemoryTag::Default>(flags, TakenName::Refuse, std::source_location::current())
