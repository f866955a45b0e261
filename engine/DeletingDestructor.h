#pragma once

#include <cstdint>
#include <new>

// A class that the host may destroy has no C++ virtual destructor: GCC would give it two slots without an argument,
// where the platform's own compiler gives one slot that takes a flags word. Such a class declares that slot itself, as
// `virtual void* DeletingDestructor(uint32_t flags)` at the position that its table gives it, and the module destroys
// its own objects of the class through it too, so that there is one way.

/// Bit 0 of the flags word: free the memory after destroying the object.
constexpr uint32_t kDeleteFreesMemory = 1;

/// The body of a deleting destructor: destroys the object and, when the flags ask, gives its memory back through the
/// module's operator delete. Returns the object's address, as the platform's compiler does.
template <class T>
void* RunDeletingDestructor(T* object, uint32_t flags) {
    object->~T();
    if (flags & kDeleteFreesMemory) ::operator delete(static_cast<void*>(object));
    return object;
}

/// Destroys and frees an object of such a class, as `delete` would. Takes null.
template <class T>
void DeleteThroughSlot(T* object) {
    if (object) object->DeletingDestructor(kDeleteFreesMemory);
}
