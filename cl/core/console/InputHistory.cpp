/*
 * Keeps entered lines and steps a cursor through them, oldest at 0; a cursor equal to the count
 * stands for the empty line behind the newest.
 */
#include "cl/core/console/InputHistory.h"

#include "cl/core/console/InputLine.h"

void InputHistory::Add(std::u16string_view line) {
    if (!line.empty()) m_entries.PushOverwriting(line);
    m_cursor = m_entries.Count();
}

void InputHistory::ShowPrevious(InputLine& input) {
    if (m_cursor > 0) --m_cursor;
    Show(input);
}

void InputHistory::ShowNext(InputLine& input) {
    // Leaves text being typed untouched.
    if (m_cursor == m_entries.Count()) return;
    ++m_cursor;
    Show(input);
}

void InputHistory::Show(InputLine& input) const {
    input.Assign(m_cursor < m_entries.Count() ? m_entries[m_cursor].View() : u"");
}
