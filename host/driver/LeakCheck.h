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

/// To be called after the client's shutdown, before the library that holds `address` is unloaded. By then the library
/// holds nothing, so what only its globals still point to is reported as a leak too, while it can still be traced to
/// its source.
void CheckLeaksBeforeUnloading(const void* address);

}  // namespace host
