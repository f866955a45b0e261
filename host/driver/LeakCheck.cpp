#include "host/driver/LeakCheck.h"

#ifdef __SANITIZE_ADDRESS__

#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

#include <span>

/// The sanitizer guesses the bounds of a loaded library's thread-local block from its address. For some addresses the
/// guess is wrong, and the leak check crashes.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace host {
namespace {

/// Reads across the guard zones between the globals. The copy is never freed, and is searched like any live block.
[[gnu::no_sanitize_address]] void KeepCopy(uintptr_t start, size_t size) {
    const auto* const words = reinterpret_cast<const uintptr_t*>(start - start % sizeof(uintptr_t));
    const size_t count = size / sizeof(uintptr_t);
    auto* const copy = new uintptr_t[count];
    for (size_t i = 0; i < count; ++i) copy[i] = words[i];
    __lsan_ignore_object(copy);
}

int KeepGlobals(dl_phdr_info* library, size_t, void* wantedBase) {
    if (library->dlpi_addr != reinterpret_cast<uintptr_t>(wantedBase)) return 0;
    for (const auto& segment : std::span(library->dlpi_phdr, library->dlpi_phnum)) {
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_W)) {
            KeepCopy(library->dlpi_addr + segment.p_vaddr, segment.p_memsz);
        }
    }
    return 1;
}

}  // namespace

ForeignAllocations::ForeignAllocations() {
    __lsan_disable();
}

ForeignAllocations::~ForeignAllocations() {
    __lsan_enable();
}

void CheckLeaksBeforeUnloading(const void* address) {
    __lsan_do_recoverable_leak_check();
    if (Dl_info library; dladdr(address, &library) != 0) dl_iterate_phdr(KeepGlobals, library.dli_fbase);
}

}  // namespace host

#else

namespace host {

ForeignAllocations::ForeignAllocations() = default;
ForeignAllocations::~ForeignAllocations() = default;
void CheckLeaksBeforeUnloading(const void*) {}

}  // namespace host

#endif
