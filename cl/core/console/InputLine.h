#pragma once

#include <optional>

#include "cl/core/console/ConsoleLine.h"

/// The text being typed into the console, with its cursor and selection.
class InputLine {
public:
    static constexpr int kMaxLength = 254;

    std::u16string_view Text() const { return m_text; }
    int Cursor() const { return m_cursor; }

    // The selection runs from an anchor to the cursor. Without one, both of its ends are the cursor. A selection whose
    // anchor is the cursor is empty, but it is there: erasing it takes nothing and ends it.
    bool HasSelection() const { return m_anchor.has_value(); }
    int SelectionStart() const;
    int SelectionEnd() const;
    std::u16string_view Selection() const { return Part(SelectionStart(), SelectionEnd()); }
    std::u16string_view Part(int start, int end) const;

    /// Starts a selection at the cursor or goes on with the one there is; or ends it.
    void SetSelecting(bool selecting);
    /// Stays inside the text.
    void MoveCursorTo(int position);

    /// Replaces the text and puts the cursor at its end. The selection ends, since an anchor kept from the old text
    /// could lie past the end of the new one, and erasing or drawing it would then reach beyond the text.
    void Assign(std::u16string_view text);
    /// A full line refuses the character.
    void Insert(char16_t character);

    // Each removes the selection if there is one.
    void Backspace();
    /// At the end of the line this clears all of it.
    void Delete();

private:
    void Replace(int start, int end, std::u16string_view text);
    void Erase(int start, int end);

    ConsoleLine m_text;
    int m_cursor = 0;
    std::optional<int> m_anchor;
};
