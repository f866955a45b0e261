#include "Quib/Controls/TextEditModel.h"

#include <algorithm>
#include <cstdlib>

#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/GUIShared/Clipboard.h"
#include "Quib/GUIShared/Toolkit.h"

namespace {

constexpr TButtonMask kShiftKeys = Button::Shift | Button::LeftShift | Button::RightShift;
constexpr TButtonMask kModifierKeys = Button::Shift | Button::Ctrl | Button::Alt;

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

TSmartStr WithCrLf(std::string_view text) {
    TSmartStr result;
    char previous = '\0';
    for (const char c : text) {
        if (c == '\n' && previous != '\r') result += '\r';
        result += c;
        previous = c;
    }
    return result;
}

}  // namespace

void TextEditModel::StepChar(Place& place) const {
    const char c = m_text[place.index++];
    if (c == '\r' && m_text[place.index] == '\n') ++place.index;
    if (IsLineEnd(c)) {
        place.position = {0, place.position.y + 1};
    } else {
        place.position.x += c == '\t' ? kTabWidth : 1;
    }
}

TPoint2D TextEditModel::GetCharPos(int index) const {
    return GetPosOfIndex(index == kAtCaret ? m_caret : index);
}

TPoint2D TextEditModel::GetPosOfIndex(int index) const {
    return WalkText([index](const Place& place) { return place.index < index; }).position;
}

int TextEditModel::GetIndexAtPos(TPoint2D position) const {
    return WalkText([position](const Place& place) { return IsBefore(place.position, position); }).index;
}

int TextEditModel::GetLineStart() const {
    return GetIndexAtPos({0, GetCharPos().y});
}

int TextEditModel::GetLineEnd() const {
    int index = GetLineStart();
    while (index < m_text.Length() && !IsLineEnd(m_text[index])) ++index;
    return index;
}

int TextEditModel::GetCaret() const {
    return std::clamp(m_caret, 0, m_text.Length());
}

void TextEditModel::PlaceCaret(int index) {
    m_caret = std::clamp(index, 0, m_text.Length());
    m_blink.Light();
}

void TextEditModel::SetCaret(TButtonMask modifiers, int index) {
    const int from = GetCaret();
    PlaceCaret(index);

    const TextRange selection = GetSelection();
    if (!modifiers.Has(Button::Shift)) {
        ClearSelection();
    } else if (selection.IsEmpty()) {
        SetSelection(std::min(from, m_caret), std::abs(m_caret - from));
    } else if (m_caret >= selection.start) {
        SetSelection(selection.start, m_caret - selection.start);
    } else {
        SetSelection(m_caret, selection.End() - m_caret);
    }
}

TextRange TextEditModel::GetSelection() const {
    const int start = std::clamp(m_selection.start, 0, m_text.Length());
    return {start, std::clamp(m_selection.length, 0, m_text.Length() - start)};
}

void TextEditModel::SetSelection(int start, int length) {
    m_selection = {start, length};
    m_selection = GetSelection();
}

TSmartStr TextEditModel::GetSelectedText() const {
    const TextRange selection = GetSelection();
    return TSmartStr(m_text.View().substr(selection.start, selection.length));
}

void TextEditModel::DeleteSelection() {
    if (IsReadOnly()) return;
    const TextRange selection = GetSelection();
    const int caret = GetCaret();
    m_text.Erase(selection.start, selection.length);
    // A caret behind the range moves back with its character: left at its index, it would stand further on in the
    // shorter text, where the next character would be put.
    PlaceCaret(caret - std::clamp(caret - selection.start, 0, selection.length));
    ClearSelection();
}

void TextEditModel::PutChar(char character) {
    const int caret = GetCaret();
    if (IsRewriting()) m_text.Erase(caret, 1);
    m_text.Insert(caret, &character, 1);
    PlaceCaret(caret + 1);
}

void TextEditModel::RemoveChar(int index) {
    if (IsRewriting()) {
        m_text[index] = ' ';
    } else {
        m_text.Erase(index, 1);
    }
}

void TextEditModel::InsertChar(char character, TButtonMask modifiers) {
    if (IsReadOnly() || modifiers.Without(kShiftKeys)) return;
    DeleteSelection();
    PutChar(character);
}

void TextEditModel::DeleteCharBefore() {
    if (IsReadOnly()) return;
    if (!GetSelection().IsEmpty()) {
        DeleteSelection();
    } else if (GetCaret() > 0) {
        PlaceCaret(GetCaret() - 1);
        RemoveChar(m_caret);
    }
}

void TextEditModel::DeleteChar(TButtonMask modifiers) {
    if (modifiers.Has(Button::Shift)) Cut();
    if (IsReadOnly() || modifiers) return;
    if (!GetSelection().IsEmpty()) {
        DeleteSelection();
    } else if (GetCaret() < m_text.Length()) {
        RemoveChar(GetCaret());
    }
}

void TextEditModel::Copy() const {
    if (g_toolkit.pClipboard) g_toolkit.pClipboard->SetText(WithCrLf(GetSelectedText()));
}

void TextEditModel::Cut() {
    if (!g_toolkit.pClipboard) return;
    Copy();
    DeleteSelection();
}

void TextEditModel::Paste() {
    if (IsReadOnly() || !g_toolkit.pClipboard) return;
    DeleteSelection();
    TSmartStr pasted;
    g_toolkit.pClipboard->GetText(pasted);
    m_text.Insert(m_caret, pasted);
    PlaceCaret(m_caret + pasted.Length());
}

bool TextEditModel::ProcessClipboardKey(uint32_t key, TButtonMask modifiers) {
    if ((modifiers & kModifierKeys) != Button::Ctrl) return false;
    if (key == kKeyCtrlV) Paste();
    if (key == kKeyCtrlC) Copy();
    if (key == kKeyCtrlX) Cut();
    return key == kKeyCtrlV || key == kKeyCtrlC || key == kKeyCtrlX;
}

void TextEditModel::ProcessInsertKey(TButtonMask modifiers) {
    if (modifiers.Has(Button::Shift)) {
        Paste();
    } else if (modifiers.Has(Button::Ctrl)) {
        Copy();
    } else if (!modifiers) {
        edit_flags.Toggle(EditFlag::rewrite);
    }
}

int TextEditModel::ProcessEditingKey(uint32_t key, TButtonMask modifiers) {
    const bool withCtrl = modifiers.Has(Button::Ctrl);
    switch (key) {
        case kKeyCtrlA:
            SelectAll();
            return 0;
        case kKeyBackspace:
            DeleteCharBefore();
            return 0;
        case kKeyDelete:
            DeleteChar(modifiers);
            return IsReadOnly() ? kNotHandled : 0;
        case kKeyInsert:
            ProcessInsertKey(modifiers);
            return 0;
        case kKeyHome:
            SetCaret(modifiers, withCtrl ? 0 : GetLineStart());
            return 0;
        case kKeyEnd:
            SetCaret(modifiers, withCtrl ? m_text.Length() : GetLineEnd());
            return 0;
        case kKeyLeft:
            SetCaret(modifiers, GetCaret() - 1);
            return 0;
        case kKeyRight:
            SetCaret(modifiers, GetCaret() + 1);
            return 0;
        default:
            if (key != kKeyTab && key < kKeyFirstCharacter) return kNotHandled;
            InsertChar(static_cast<char>(key), modifiers);
            return 0;
    }
}
