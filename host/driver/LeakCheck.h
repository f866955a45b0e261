#pragma once

// What the leak checker of a sanitized build needs to be told. In other builds all of this does nothing.

namespace host {

/// Excuses what is allocated during its life: the graphics and desktop libraries keep data that they never free.
class ForeignAllocations {
public:
    ForeignAllocations();
    ~ForeignAllocations();
    ForeignAllocations(const ForeignAllocations&) = delete;
    ForeignAllocations& operator=(const ForeignAllocations&) = delete;
};

/// To be called before the library that holds `address` is unloaded. Reports its leaks while they can still be traced
/// to its source, and keeps counting as reachable what its globals point to, such as the toolkit's registry.
void CheckLeaksBeforeUnloading(const void* address);

}  // namespace host
