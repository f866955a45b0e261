// What a program of the platform's compiler takes from its C runtime, which this one goes without: the calls that
// the compiler itself emits.

#include <stddef.h>
#include <stdint.h>

#include "tests/windows/msvc_host/System.h"

extern "C" {

// Floating-point code references this symbol so that the linker takes in the runtime's floating-point support.
int _fltused = 0;

void* memcpy(void* to, const void* from, size_t size) {
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    while (size-- > 0) *out++ = *in++;
    return to;
}

void* memset(void* to, int value, size_t size) {
    auto* out = static_cast<unsigned char*>(to);
    while (size-- > 0) *out++ = static_cast<unsigned char>(value);
    return to;
}

/// A pure virtual operation was called: a class of the host is not what the module expects.
int _purecall() {
    const char message[] = "FAILED: a pure virtual operation was called\n";
    uint32_t written = 0;
    WriteFile(GetStdHandle(kStdOutput), message, sizeof message - 1, &written, nullptr);
    ExitProcess(3);
}

/// The program ends by ExitProcess, and its statics need no destruction.
int atexit(void (*)()) {
    return 0;
}
}

// Only the deleting destructors of the host's classes call this; the host never deletes one of its objects.
void operator delete(void*, size_t) noexcept {}
void operator delete(void*) noexcept {}
