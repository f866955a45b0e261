#include "cl/core/console/Scrollback.h"

#include "base/Math.h"

void Scrollback::Add(std::u16string_view line) {
    if (m_bottom == m_newest) {
        ++m_bottom;
        if (m_bottom - m_top >= m_visibleLines) ++m_top;
    }
    if (m_top == OldestKept()) Scroll(1);
    m_lines[++m_newest % kCapacity] = line;
}

int Scrollback::PageUpStep() const {
    // Until the panel is full the top is -1, where the step's formula comes out at -1: the view would move down, past
    // the newest line, to a line that was never printed.
    return Clamp(Min(m_top - OldestKept(), m_top), 0, kPageStep);
}

int Scrollback::PageDownStep() const {
    return Min(m_newest - m_bottom, kPageStep);
}

void Scrollback::Scroll(int lines) {
    m_top += lines;
    m_bottom += lines;
}
