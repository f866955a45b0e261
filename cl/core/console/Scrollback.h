#pragma once

#include "cl/core/console/ConsoleLine.h"

/// The lines printed most recently, and the part of them that is in view. Lines are numbered from 0 as they come.
class Scrollback {
public:
    /// The view follows new lines unless it is scrolled back.
    void Add(std::u16string_view line);
    void SetVisibleLines(int count) { m_visibleLines = count; }

    /// How many lines a step would move the view.
    int PageUpStep() const;
    int PageDownStep() const;
    void PageUp() { Scroll(-PageUpStep()); }
    void PageDown() { Scroll(PageDownStep()); }

    int VisibleLines() const { return m_visibleLines; }
    /// Both are -1 before the first line.
    int NewestLine() const { return m_newest; }
    int BottomLine() const { return m_bottom; }
    /// -1 is no line: the top stays there until the panel is full.
    int TopLine() const { return m_top < 0 ? 0 : m_top; }
    std::u16string_view Line(int number) const { return m_lines[number % kCapacity]; }

private:
    static constexpr int kCapacity = 256;
    static constexpr int kPageStep = 10;

    int OldestKept() const { return m_newest - (kCapacity - 1); }
    void Scroll(int lines);

    ConsoleLine m_lines[kCapacity];
    int m_newest = -1;
    int m_top = -1;
    int m_bottom = -1;
    int m_visibleLines = 3;
};
