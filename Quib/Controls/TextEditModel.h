#pragma once

#include <cstdint>

#include "Quib/Controls/CaretBlink.h"
#include "Quib/Controls/ControlFlags.h"
#include "Quib/EventSystem/Events.h"
#include "base/SmartStr.h"

enum class EditFlag : uint32_t {
    rewrite = 0x1,       ///< typing overwrites, and deleting leaves spaces
    scrollers = 0x2,     ///< only stored
    allow_carret = 0x4,  ///< a `CEdit` shows its caret, and clicks place it
};
KAVLO_FLAGS(EditFlag);
using TEditFlags = Flags<EditFlag>;

struct TextRange {
    bool operator==(const TextRange&) const = default;
    int End() const { return start + length; }
    bool IsEmpty() const { return length == 0; }
    bool Contains(int index) const { return start <= index && index < End(); }

    int start = 0;
    int length = 0;
};

/// The caret, the selection and the editing of a text, for both edit controls; it draws nothing. The text is its
/// control's, and anyone may replace it at any time. A control that is `read_only` keeps its text.
///
/// An index counts bytes. A position is (column, line) from 0, where CR, LF and CR LF each end a line.
class TextEditModel {
public:
    static constexpr int kTabWidth = 4;  ///< in columns
    static constexpr int kAtCaret = -1;  ///< as an index

    TextEditModel(TSmartStr& text, const TControlStateFlags& state) : m_text(text), m_state(state) {}

    // Positions. Each of these is one pass over the text.

    TPoint2D GetCharPos(int index = kAtCaret) const;
    TPoint2D GetPosOfIndex(int index) const;
    /// The first index at or after the position, or the end of the text.
    int GetIndexAtPos(TPoint2D position) const;
    int GetIndexBeforeLine(int line) const { return GetIndexAtPos({0, line}) - 1; }

    // Caret and selection. What they give always lies within the text.

    int GetCaret() const;
    /// With Shift among the modifiers the selection follows the caret; without, it is dropped.
    void SetCaret(TButtonMask modifiers, int index);
    TextRange GetSelection() const;
    TSmartStr GetSelectedText() const;
    void SetSelection(int start, int length);
    void ClearSelection() { m_selection = {}; }
    void SelectAll() { SetSelection(0, m_text.Length()); }

    // Editing

    /// Does nothing when anything but Shift is held.
    void InsertChar(char character, TButtonMask modifiers);
    void DeleteCharBefore();
    /// With Shift it cuts, and with any other modifier it does nothing.
    void DeleteChar(TButtonMask modifiers);
    void DeleteSelection();
    /// The clipboard gets CR LF for every bare LF.
    void Copy() const;
    void Cut();
    void Paste();

    TEditFlags edit_flags = EditFlag::allow_carret;

protected:
    /// An index together with its position.
    struct Place {
        int index = 0;
        TPoint2D position;
    };

    /// Moves over one character, or over both of CR LF.
    void StepChar(Place& place) const;
    /// Steps from the start of the text for as long as `goOn` says so of the place that has been reached.
    template <class Predicate>
    Place WalkText(Predicate goOn) const {
        Place place;
        while (place.index < m_text.Length() && goOn(place)) StepChar(place);
        return place;
    }
    static bool IsBefore(TPoint2D a, TPoint2D b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }

    /// Ctrl+C, Ctrl+V and Ctrl+X; false for any other key.
    bool ProcessClipboardKey(uint32_t key, TButtonMask modifiers);
    /// The other keys that both edits know: 0 for one that was used up, else `kNotHandled`.
    int ProcessEditingKey(uint32_t key, TButtonMask modifiers);

    bool IsReadOnly() const { return m_state.Has(ControlState::read_only); }
    bool IsRewriting() const { return edit_flags.Has(EditFlag::rewrite); }
    /// Inserts or overwrites at the caret, and moves the caret on.
    void PutChar(char character);
    /// Leaves the selection as it is.
    void PlaceCaret(int index);

    int m_caret = 0;  ///< may lie beyond a text that has been replaced
    CaretBlink m_blink;

private:
    int GetLineStart() const;
    int GetLineEnd() const;
    void RemoveChar(int index);
    void ProcessInsertKey(TButtonMask modifiers);

    TSmartStr& m_text;
    const TControlStateFlags& m_state;
    TextRange m_selection;
};
