#include "host/driver/LeakCheck.h"

#ifdef __SANITIZE_ADDRESS__

#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <span>
#include <vector>

/// Whether the address is the start of a block of the sanitizer's heap.
extern "C" int __sanitizer_get_ownership(const volatile void* address);

namespace host {
namespace {

struct Range {
    uintptr_t start = 0;
    uintptr_t end = 0;
};

/// The library's globals that can still change: its writable segments without the part that is made read-only once
/// the library is relocated.
struct Globals {
    uintptr_t base = 0;
    std::vector<Range> ranges;
};

constexpr uintptr_t kWord = sizeof(uintptr_t);

/// The words of the ranges, kept where the leak checker cannot read them as pointers.
constexpr uintptr_t kMask = 0x5a5a5a5a5a5a5a5aULL & UINTPTR_MAX;

Range WholeWords(uintptr_t start, uintptr_t end) {
    return {(start + kWord - 1) / kWord * kWord, end / kWord * kWord};
}

int FindGlobals(dl_phdr_info* library, size_t, void* data) {
    auto& globals = *static_cast<Globals*>(data);
    if (library->dlpi_addr != globals.base) return 0;
    Range relocated;
    for (const auto& segment : std::span(library->dlpi_phdr, library->dlpi_phnum)) {
        if (segment.p_type == PT_GNU_RELRO) {
            relocated = {library->dlpi_addr + segment.p_vaddr, library->dlpi_addr + segment.p_vaddr + segment.p_memsz};
        }
    }
    for (const auto& segment : std::span(library->dlpi_phdr, library->dlpi_phnum)) {
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_W)) continue;
        const uintptr_t start = library->dlpi_addr + segment.p_vaddr;
        const uintptr_t end = start + segment.p_memsz;
        if (relocated.end <= start || end <= relocated.start) {
            globals.ranges.push_back(WholeWords(start, end));
            continue;
        }
        if (start < relocated.start) globals.ranges.push_back(WholeWords(start, relocated.start));
        if (relocated.end < end) globals.ranges.push_back(WholeWords(relocated.end, end));
    }
    return 1;
}

/// Reads and writes across the guard zones between the globals. A block that a global points to the start of is the
/// library's own copy of the C++ runtime's, such as its reserve for exceptions, which it takes from the system heap
/// when it loads and gives back when it unloads. The client's memory comes from the host's allocator, whose blocks
/// begin behind a header.
[[gnu::no_sanitize_address]] void HideWords(const Range& range, std::vector<uintptr_t>& kept) {
    for (auto* word = reinterpret_cast<uintptr_t*>(range.start); word != reinterpret_cast<uintptr_t*>(range.end);
         ++word) {
        kept.push_back(*word ^ kMask);
        if (!__sanitizer_get_ownership(reinterpret_cast<void*>(*word))) *word = 0;
    }
}

[[gnu::no_sanitize_address]] void RestoreWords(const Range& range, const uintptr_t*& kept) {
    for (auto* word = reinterpret_cast<uintptr_t*>(range.start); word != reinterpret_cast<uintptr_t*>(range.end);
         ++word) {
        *word = *kept++ ^ kMask;
    }
}

}  // namespace

ForeignAllocations::ForeignAllocations() {
    __lsan_disable();
}

ForeignAllocations::~ForeignAllocations() {
    __lsan_enable();
}

void CheckLeaksBeforeUnloading(const void* address) {
    Dl_info library;
    if (dladdr(address, &library) == 0) return;
    Globals globals{.base = reinterpret_cast<uintptr_t>(library.dli_fbase)};
    dl_iterate_phdr(FindGlobals, &globals);

    // Nothing of the library runs while its globals are away, and its own destructors find them again.
    std::vector<uintptr_t> kept;
    for (const Range& range : globals.ranges) HideWords(range, kept);
    __lsan_do_recoverable_leak_check();
    const uintptr_t* next = kept.data();
    for (const Range& range : globals.ranges) RestoreWords(range, next);
}

}  // namespace host

#else

namespace host {

ForeignAllocations::ForeignAllocations() = default;
ForeignAllocations::~ForeignAllocations() = default;
void CheckLeaksBeforeUnloading(const void*) {}

}  // namespace host

#endif
