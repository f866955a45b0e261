#pragma once

#include <cstdint>
#include <optional>

/// The blinking of an edit's caret, which goes on only while the caret is being drawn.
class CaretBlink {
public:
    static constexpr uint32_t kIntervalMs = 250;

    /// Whether the caret shows at this time.
    bool Advance(uint32_t nowMs) {
        if (!m_lastChangeMs || nowMs - *m_lastChangeMs > kIntervalMs) {
            m_lastChangeMs = nowMs;
            m_lit = !m_lit;
        }
        return m_lit;
    }

    void Light() { m_lit = true; }

private:
    std::optional<uint32_t> m_lastChangeMs;
    bool m_lit = true;
};
