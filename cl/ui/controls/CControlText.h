#pragma once

#include <string>

#include "cl/ui/base/CControl.h"
#include "cl/ui/controls/Caption.h"

/// A label, or with `focusable` an input field. While it has the focus it edits a copy of its text, which it writes
/// back on Enter, when the focus goes and when the form applies its data.
class CControlText : public CControl {
public:
    CControlText(CForm* owner, std::string_view controlName, ControlType kind = ControlType::Text)
        : CControl(owner, controlName, kind) {}

    bool OnEvent(const ControlEvent& event) override;
    void Draw() override;
    /// The extent of the shown text; 0 by 0 without a font.
    XVec2 GetSize() const override;

    /// Localised and wrapped. Lasts until the next call on any text control.
    const char16_t* GetDisplayText() const;
    /// The text that is being edited, with the pulsing caret in it.
    std::u16string GetCaretText() const;

    void BeginEdit();
    void CommitEdit() { text.Set(m_Edit); }
    void OnKey(char16_t character);
    /// Puts a character at the caret, inserting or overwriting; one that would pass the buffer's room is ignored.
    void InsertChar(char16_t character);

    CPropertyText& text = properties.Add<CPropertyText>("text", kUnsetCaption);
    CPropertyColor& color_text = properties.Add<CPropertyColor>("color_text");
    CPropertyFont& font = properties.Add<CPropertyFont>("font", u"default");
    CPropertyInt& maxinputchars = properties.Add<CPropertyInt>("maxinputchars", 128);
    CPropertyInt& only_digits = properties.Add<CPropertyInt>("only_digits");
    CPropertyInt& allow_dot = properties.Add<CPropertyInt>("allow_dot");
    CPropertyInt& def_width = properties.Add<CPropertyInt>("def_width", -1);  ///< When above 0, the text wraps to it.
    CPropertyFloat& interval = properties.Add<CPropertyFloat>("interval", 1.0f);  ///< Line spacing.

private:
    size_t GetMaxLength() const;
    bool Accepts(char16_t character) const;
    void ClearEdit();

    std::u16string m_Edit;
    size_t m_nCaret = 0;
    bool m_bInsertMode = false;
};
