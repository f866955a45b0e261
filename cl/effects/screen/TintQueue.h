#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

/// The colours that cover the whole screen in this frame, oldest first.
class TintQueue {
public:
    /// A fourth colour in one frame is dropped.
    void Add(uint32_t color) {
        if (m_nCount < m_Colors.size()) m_Colors[m_nCount++] = color;
    }

    void Clear() { m_nCount = 0; }
    std::span<const uint32_t> GetColors() const { return {m_Colors.data(), m_nCount}; }

private:
    std::array<uint32_t, 3> m_Colors = {};
    size_t m_nCount = 0;
};
