/*
 * Edits one line of text by cursor and optional anchor. Every change of the text goes through
 * Replace, which also sets the cursor, while moving the cursor leaves the anchor alone and so
 * stretches the selection.
 */
#include "cl/core/console/InputLine.h"

#include "base/Math.h"

int InputLine::SelectionStart() const {
    return Min(m_cursor, m_anchor.value_or(m_cursor));
}

int InputLine::SelectionEnd() const {
    return Max(m_cursor, m_anchor.value_or(m_cursor));
}

std::u16string_view InputLine::Part(int start, int end) const {
    return Text().substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

void InputLine::SetSelecting(bool selecting) {
    if (!selecting) {
        m_anchor.reset();
    } else if (!m_anchor) {
        m_anchor = m_cursor;
    }
}

void InputLine::MoveCursorTo(int position) {
    m_cursor = Clamp(position, 0, m_text.Length());
}

void InputLine::Assign(std::u16string_view text) {
    m_anchor.reset();
    Replace(0, m_text.Length(), text.substr(0, kMaxLength));
}

void InputLine::Insert(char16_t character) {
    if (m_text.Length() < kMaxLength) Replace(m_cursor, m_cursor, {&character, 1});
}

void InputLine::Backspace() {
    // Without a selection SelectionEnd is the cursor, so at position 0 the range is empty.
    Erase(HasSelection() ? SelectionStart() : Max(m_cursor - 1, 0), SelectionEnd());
}

void InputLine::Delete() {
    if (HasSelection()) {
        Erase(SelectionStart(), SelectionEnd());
    } else if (m_cursor < m_text.Length()) {
        Erase(m_cursor, m_cursor + 1);
    } else {
        Assign({});
    }
}

void InputLine::Erase(int start, int end) {
    m_anchor.reset();
    Replace(start, end, {});
}

void InputLine::Replace(int start, int end, std::u16string_view text) {
    ConsoleLine result = Part(0, start);
    result.Append(text);
    // Taken before the tail is added, so the cursor lands behind the new text: Backspace at 2 in
    // "abcd" gives "acd" with the cursor at 1.
    m_cursor = result.Length();
    result.Append(Part(end, m_text.Length()));
    m_text = result;
}
