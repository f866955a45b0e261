#pragma once

// The heap of the test programs that see what the code does when memory runs out. It is the C library's heap, with
// every form of operator new replaced, so that a test can have it answer null; then the operators that throw throw
// std::bad_alloc, as the module's own heap does. Only the programs that link tests/support/FailingHeap.cpp have it;
// the others keep the system heap.

#include <cstddef>

#include "base/Memory.h"

/// While it lives, the heap refuses the next `count` requests, every request of at least `bytes` bytes, or every
/// request under `tag`.
class HeapFailure {
public:
    /// Which of the three a failure is.
    enum class Rule { Next, FromSize, OfTag };

    [[nodiscard]] static HeapFailure Next(int count) { return HeapFailure(Rule::Next, count, 0, {}); }
    [[nodiscard]] static HeapFailure FromSize(std::size_t bytes) { return HeapFailure(Rule::FromSize, 0, bytes, {}); }
    [[nodiscard]] static HeapFailure OfTag(MemoryTag tag) { return HeapFailure(Rule::OfTag, 0, 0, tag); }
    HeapFailure(const HeapFailure&) = delete;
    HeapFailure& operator=(const HeapFailure&) = delete;
    ~HeapFailure();

    /// How many requests have been refused since it began, so that a test knows that its path was taken.
    int Refused() const;

private:
    HeapFailure(Rule rule, int count, std::size_t bytes, MemoryTag tag);
};
