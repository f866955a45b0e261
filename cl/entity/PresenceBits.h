#pragma once

#include <cstdint>
#include <vector>

#include "base/Memory.h"

/// Which of the numbers 0 to GetBitCount() - 1 are in use. A number outside that range is never set. The words are
/// booked, as the records are, under the client's bulk tag.
class PresenceBits {
public:
    static constexpr int32_t kNone = -1;

    int32_t GetBitCount() const { return m_nBitCount; }
    int32_t GetSetCount() const { return m_nSetCount; }

    bool IsSet(int32_t number) const { return IsInRange(number) && (m_Words[number / kWordBits] & Bit(number)) != 0; }

    /// The lowest set number above `number`, or kNone.
    int32_t FindAfter(int32_t number) const;

    /// Adds clear bits up to that count; never takes any away.
    void Grow(int32_t bitCount);
    void Set(int32_t number, bool present);

private:
    static constexpr int32_t kWordBits = 32;

    static uint32_t Bit(int32_t number) { return 1u << number % kWordBits; }
    bool IsInRange(int32_t number) const { return number >= 0 && number < m_nBitCount; }

    std::vector<uint32_t, TaggedAllocator<uint32_t, MemoryTag::Client>> m_Words;
    int32_t m_nBitCount = 0;
    int32_t m_nSetCount = 0;
};
