#pragma once

#include <cstdint>

#include "Quib/GUIShared/Geometry.h"

class CRendererWrapper;

/// The blinking text caret, in screen coordinates. It blinks only while it is drawn.
class CCaret {
public:
    CCaret();

    void Draw(CRendererWrapper* renderer);

    void SetPos(TPoint2D position) { m_position = position; }
    TPoint2D GetSize() const { return m_size; }
    void SetSize(TPoint2D size) { m_size = size; }
    void Show() { m_shown = true; }
    void Hide() { m_shown = false; }

private:
    void Blink();

    TPoint2D m_position;
    TPoint2D m_size{1, 14};
    bool m_shown = false;
    bool m_lit = false;
    uint32_t m_lastToggleMs;
};
