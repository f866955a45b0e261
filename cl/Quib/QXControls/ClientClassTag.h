#pragma once

#include <source_location>

#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Memory.h"

/// The toolkit books what it makes by class name under its own tag. A class of the client's own books its instances
/// under the client's tag instead, as everything else that the client's code makes; the toolkit still initialises and
/// destroys them. Takes a class's registration and gives it back, to be described further.
template <class T>
ClassBuilder<T> WithInstancesUnderClientTag(ClassBuilder<T> registration) {
    if (CClassInfo* info = registration.GetClassInfo()) {
        info->GetInstanceCallbacks().create = []() -> void* { return new (MemoryTag::Default) T(); };
    }
    return registration;
}

/// The registration of a class of the form editor and of the game tools: a class is registered at most once, so a name
/// in use is reported and leaves the first registration as it is; its registration errors name the class's own source
/// file and line, and its instances are booked under the client's tag.
#define REGISTER_TOOL_CLASS(Class, Parent, flags) \
    WithInstancesUnderClientTag(RegisterClass<Class, Parent>(flags, TakenName::Refuse, std::source_location::current()))
