#pragma once

#include <span>

/// Static room for texts that are returned without an owner. A buffer comes round again after `kCount` uses.
template <class Char, int kCount, int kSize>
class RotatingBuffers {
public:
    std::span<Char> Next() {
        m_current = (m_current + 1) % kCount;
        return m_buffers[m_current];
    }

private:
    Char m_buffers[kCount][kSize] = {};
    int m_current = 0;
};
