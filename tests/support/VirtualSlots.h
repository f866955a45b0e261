#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The host calls the module's objects by slot, as the platform's compiler does. These helpers find a member's slot and
// call a slot through the object's table of pointers, without the compiler's own dispatch.

/// The slot of a virtual member: GCC's member pointer holds one more than the slot's offset in the table.
template <class Member>
std::ptrdiff_t SlotOf(Member member) {
    static_assert(sizeof(Member) == 2 * sizeof(std::uintptr_t));
    std::uintptr_t pointer;
    std::memcpy(&pointer, &member, sizeof pointer);
    return static_cast<std::ptrdiff_t>((pointer - 1) / sizeof(void*));
}

// A member call of the platform: the object in ECX on 32-bit Windows, the first argument everywhere else.
#if defined(_WIN32) && defined(__i386__)
#define KAVLO_MEMBER_CALL __attribute__((thiscall))
#else
#define KAVLO_MEMBER_CALL
#endif

/// The function in a slot of the object's table, as a plain function of the platform that takes the object first.
template <class Result, class... Args>
auto SlotFunction(const void* object, std::ptrdiff_t slot) {
    using Function = Result(KAVLO_MEMBER_CALL*)(const void*, Args...);
    Function function;
    const void* const* table = *static_cast<const void* const* const*>(object);
    std::memcpy(&function, &table[slot], sizeof function);
    return function;
}

/// The function in the slot of an operation with `...`, which has the C convention with the object first everywhere.
template <class Result, class... Args>
auto VariadicSlotFunction(const void* object, std::ptrdiff_t slot) {
    using Function = Result (*)(const void*, Args..., ...);
    Function function;
    const void* const* table = *static_cast<const void* const* const*>(object);
    std::memcpy(&function, &table[slot], sizeof function);
    return function;
}
