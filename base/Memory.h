#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

/// The account that the engine books a block of memory under.
enum class MemoryTag : int32_t {
    Default = 0,      ///< The client's long-lived objects.
    Temporary = 1,    ///< Whole files read for parsing.
    Client = 3,       ///< Bulk data: effect and mark pools, entities, HUD elements. Exists from Client_Init on.
    Quib = 11,        ///< The toolkit and its tools. Exists once the toolkit has started.
    StringPool = 12,  ///< The texts of event arguments.
    Untagged = 13,    ///< Every plain `new`, and so the standard containers.
};

// `new (MemoryTag::Client) T` names the tag of a block; a plain `delete` releases it whatever its tag. Inside the
// library all of these lead to the engine's allocator (cl/EngineHeap.cpp), so nothing may allocate while the library
// loads. Programs link base/SystemHeap.cpp instead.

[[nodiscard]] void* operator new(std::size_t size, MemoryTag tag);
[[nodiscard]] void* operator new[](std::size_t size, MemoryTag tag);

// Only the compiler calls these two, when a constructor throws.
void operator delete(void* block, MemoryTag tag) noexcept;
void operator delete[](void* block, MemoryTag tag) noexcept;

/// std::make_unique under a tag.
template <class T, class... Args>
std::unique_ptr<T> MakeTagged(MemoryTag tag, Args&&... args) {
    return std::unique_ptr<T>(new (tag) T(std::forward<Args>(args)...));
}

/// An array of value-initialised elements under a tag.
template <class T>
std::unique_ptr<T[]> MakeTaggedArray(MemoryTag tag, std::size_t count) {
    return std::unique_ptr<T[]>(new (tag) T[count]());
}

/// A standard container's allocator that books its blocks under one tag.
template <class T, MemoryTag Tag>
struct TaggedAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = TaggedAllocator<U, Tag>;
    };

    TaggedAllocator() = default;
    template <class U>
    constexpr TaggedAllocator(const TaggedAllocator<U, Tag>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(::operator new(count * sizeof(T), Tag)); }
    void deallocate(T* block, std::size_t) noexcept { ::operator delete(block); }

    template <class U>
    bool operator==(const TaggedAllocator<U, Tag>&) const noexcept {
        return true;
    }
};

/// A standard container's allocator over the C library's heap, which the engine does not see.
template <class T>
struct CHeapAllocator {
    using value_type = T;

    CHeapAllocator() = default;
    template <class U>
    constexpr CHeapAllocator(const CHeapAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        void* block = std::malloc(count * sizeof(T));
        if (!block) throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t) noexcept { std::free(block); }

    template <class U>
    bool operator==(const CHeapAllocator<U>&) const noexcept {
        return true;
    }
};
