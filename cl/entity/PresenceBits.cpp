/*
 * Searches, grows and flips a set of bits kept in 32-bit words, with a running count of those set.
 */
#include "cl/entity/PresenceBits.h"

#include <algorithm>
#include <bit>

int32_t PresenceBits::FindAfter(int32_t number) const {
    if (number >= m_nBitCount) return kNone;
    // The step goes to the first bit of the next word: from 5 it adds 27 and reaches 32.
    for (int32_t at = std::max(number + 1, 0); at < m_nBitCount; at += kWordBits - at % kWordBits) {
        const uint32_t restOfWord = m_Words[at / kWordBits] >> at % kWordBits;
        if (restOfWord != 0) return at + std::countr_zero(restOfWord);
    }
    return kNone;
}

void PresenceBits::Grow(int32_t bitCount) {
    if (bitCount <= m_nBitCount) return;
    m_Words.resize(bitCount / kWordBits + 1);
    m_nBitCount = bitCount;
}

void PresenceBits::Set(int32_t number, bool present) {
    if (!IsInRange(number) || IsSet(number) == present) return;
    // The test above ensures that the bit differs, so a flip gives the wanted value and the count
    // moves by one.
    m_Words[number / kWordBits] ^= Bit(number);
    m_nSetCount += present ? 1 : -1;
}
