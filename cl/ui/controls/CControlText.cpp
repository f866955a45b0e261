/*
 * Draws a caption and, while it has the focus, lets the player edit it in place. BeginEdit copies
 * the text property into m_Edit, the keys change that copy, and CommitEdit is called on Enter, on
 * loss of focus or when the form applies its data. Draw shows the copy while focused and the
 * property otherwise. The key handling keeps m_nCaret between 0 and the length of m_Edit, which
 * the cutting, erasing and replacing at the caret rely on.
 */
#include "cl/ui/controls/CControlText.h"

#include <cmath>

#include "base/Format.h"
#include "cl/ui/base/CForm.h"
#include "engine/CSysTimer.h"
#include "engine/EngineInterface.h"
#include "engine/Keys.h"

namespace {

constexpr size_t kWrapCapacity = 2048;
constexpr size_t kEditCapacity = XStringW::kMaxLength;  // characters, before the terminating zero
constexpr float kCaretPulse = 3.0f * kPi;               // radians per second

}  // namespace

bool CControlText::OnEvent(const ControlEvent& event) {
    switch (event.id) {
        case ControlEventId::FocusGained:
            BeginEdit();
            return true;
        case ControlEventId::FocusLost:
            CommitEdit();
            return true;
        case ControlEventId::Character:
            OnKey(static_cast<char16_t>(event.arg1));
            return true;
        case ControlEventId::ApplyData:
            // The form can apply its data while the field still has the focus, before FocusLost
            // has had a chance to commit the edit.
            if (state.Has(FormControlState::Focused) && focusable.Get()) CommitEdit();
            return true;
        case ControlEventId::UpdateData:
            // The caret goes back to the start of the emptied field: left where it stood, past the end, the next
            // character would land after a gap that no text can hold.
            ClearEdit();
            break;
        default:
            break;
    }
    return CControl::OnEvent(event);
}

void CControlText::Draw() {
    const FormText style{.font = font.GetAnsi(),
                         .position = GetTextAnchor(),
                         .color = color_text.Get(),
                         .centred = centered.Get(),
                         .lineSpacing = interval.Get()};
    if (state.Has(FormControlState::Focused)) {
        form->DrawText(style, GetCaretText());
    } else {
        form->DrawText(style, GetDisplayText());
    }
}

XVec2 CControlText::GetSize() const {
    const CNamedFont* face = form->GetFont(font.GetAnsi());
    if (!face) return {};
    const TextExtent extent = face->GetTextExtent(1.0f, GetDisplayText());
    return ToVector({extent.width, extent.height});
}

const char16_t* CControlText::GetDisplayText() const {
    const char16_t* caption = LocaliseCaption(text.GetText());
    const CNamedFont* face = def_width.Get() > 0 ? form->GetFont(font.GetAnsi()) : nullptr;
    if (!face) return caption;

    // Shared by all text controls: the returned pointer holds good only until the next call that
    // wraps a caption, so use it at once or copy it.
    static char16_t wrapped[kWrapCapacity];
    face->WrapText(def_width.GetFloat(), 1.0f, caption, wrapped);
    return wrapped;
}

std::u16string CControlText::GetCaretText() const {
    // Brings the sine from -1 to 1 into the 0 to 1 of an alpha. At 3 pi radians per second, one
    // pulse lasts two thirds of a second.
    const float pulse = std::sin(kCaretPulse * gm->pTimer->GetTime()) * 0.5f + 0.5f;
    const uint32_t color = color_text.Get();
    const std::u16string_view edit = m_Edit;
    // The second colour code ends the pulse, so that the text after the caret is drawn in the
    // plain colour again.
    return Format(u"%s\\$%08x$\\|\\$%08x$\\%s", edit.substr(0, m_nCaret), WithAlpha(color, pulse), color,
                  edit.substr(m_nCaret));
}

size_t CControlText::GetMaxLength() const {
    // A negative limit becomes 0, which lets no character in.
    return static_cast<size_t>(Clamp(maxinputchars.Get(), 0, static_cast<int32_t>(kEditCapacity)));
}

void CControlText::BeginEdit() {
    m_bInsertMode = true;
    m_Edit = text.Get().substr(0, GetMaxLength());
    m_nCaret = m_Edit.size();
}

void CControlText::ClearEdit() {
    m_Edit.clear();
    m_nCaret = 0;
}

void CControlText::OnKey(char16_t character) {
    switch (character) {
        case CharCode::Left:
            if (m_nCaret > 0) --m_nCaret;
            break;
        case CharCode::Right:
            if (m_nCaret < m_Edit.size()) ++m_nCaret;
            break;
        case CharCode::Backspace:
            // The caret moves first and then marks the character to erase: in "abc" with the caret
            // at 2, it drops to 1 and "b" goes.
            if (m_nCaret > 0) m_Edit.erase(--m_nCaret, 1);
            break;
        case CharCode::Tab:
            // Jumps to the end, or to the start when the caret is already at the end.
            m_nCaret = m_nCaret == m_Edit.size() ? 0 : m_Edit.size();
            break;
        case CharCode::Enter:
            CommitEdit();
            break;
        case CharCode::Delete:
            ClearEdit();
            break;
        case CharCode::Insert:
            m_bInsertMode = !m_bInsertMode;
            break;
        default:
            if (Accepts(character)) InsertChar(character);
    }
}

bool CControlText::Accepts(char16_t character) const {
    if (m_nCaret >= GetMaxLength()) return false;
    if (only_digits.Get() == 0) return true;
    return (character >= u'0' && character <= u'9') || (character == u'.' && allow_dot.Get() != 0);
}

void CControlText::InsertChar(char16_t character) {
    // Inserting lengthens the text, so a full field refuses it wherever the caret stands;
    // overwriting inside the text keeps the length and may go on.
    if (m_bInsertMode && m_Edit.size() >= GetMaxLength()) return;
    if (m_nCaret == m_Edit.size() && m_Edit.size() >= kEditCapacity) return;
    // In "abc" with the caret at 1, an "x" gives "axbc" when inserting and "axc" when overwriting,
    // and the caret moves to 2. At the end of the text there is nothing to overwrite, so both
    // modes append.
    m_Edit.replace(m_nCaret++, m_bInsertMode ? 0 : 1, 1, character);
}
