#pragma once

#include <optional>
#include <vector>

#include "Quib/Controls/Button.h"
#include "Quib/Controls/CheckBox.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/VisualDataEditors/ComboBoxVarEditorControl.h"

class CForm;
class CProperty;

/// The editors of a form property: thin wrappers around a toolkit control that does the editing, which carry the
/// property's value into it and back. They are bound to a live property, so an edit shows in the running form at once.
///
/// Texts travel in the code page, and a transfer that finds the editor's text as it was loaded writes nothing, so
/// that looking at a value never changes it.
class CUnknownUIPropEditorControl : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CUnknownUIPropEditorControl);

    CUnknownUIPropEditorControl();

    /// Both tell the owner first, through the editor's own handlers of EV_VDE_VALUE_TO_EDITOR and
    /// EV_VDE_EDITOR_TO_VALUE. Then 0 after a transfer, -1 without a property or an inner control.
    virtual int ValueToEditor();
    virtual int EditorToValue();
    /// Shows nothing.
    virtual void ClearEditor() {}
    /// The focus goes to the control that does the editing.
    void SetFocus(bool focus) override;

    CProperty* edited_property = nullptr;  ///< not owned
    uint32_t notify_flags = 0;

protected:
    static constexpr uint32_t kNotifying = 0x2;

    virtual CBaseControl* GetInnerControl() const { return nullptr; }

    /// Calls the owner's handler of `code`, unless that handler is running already.
    void NotifyOwner(TEventCode code);
};

/// Edits the property as the text of one of the toolkit's value editors. Not a toolkit class of its own: the editors
/// built on it register under `CUnknownUIPropEditorControl`, as the start-up's class table has them.
class CTextCarryingPropEditor : public CUnknownUIPropEditorControl {
public:
    int ValueToEditor() override;
    int EditorToValue() override;
    void ClearEditor() override;

    WeakRef<CUncknownVarEditorControl> inner_editor;

protected:
    CBaseControl* GetInnerControl() const override { return inner_editor; }

    struct Inner {
        const char* className;
        bool commitsEachStep = false;  ///< a spin editor writes every value it passes
        bool reparsesText = false;     ///< it keeps a value of its own beside the text
    };
    int CreateInner(const Inner& inner);

private:
    bool m_reparsesText = false;
    TSmartStr m_loadedText;  ///< as `ValueToEditor` left it
    bool m_written = false;  ///< an edit has reached the property since the text was loaded
};

class CFloatUIPropEditorControl : public CTextCarryingPropEditor {
    OBJ_WITH_PROPS_DECL(CFloatUIPropEditorControl);
    int InitInstance() override;
};

class CIntUIPropEditorControl : public CTextCarryingPropEditor {
    OBJ_WITH_PROPS_DECL(CIntUIPropEditorControl);
    int InitInstance() override;
};

class CTextUIPropEditorControl : public CTextCarryingPropEditor {
    OBJ_WITH_PROPS_DECL(CTextUIPropEditorControl);
    int InitInstance() override;
};

class CColorUIPropEditorControl : public CTextCarryingPropEditor {
    OBJ_WITH_PROPS_DECL(CColorUIPropEditorControl);
    int InitInstance() override;
};

class CImageUIPropEditorControl : public CTextCarryingPropEditor {
    OBJ_WITH_PROPS_DECL(CImageUIPropEditorControl);
    int InitInstance() override;
};

/// A check box: 0 is unchecked, 1 checked, any other value grayed, which it leaves alone.
class CBoolUIPropEditorControl : public CUnknownUIPropEditorControl {
    OBJ_WITH_PROPS_DECL(CBoolUIPropEditorControl);

    int InitInstance() override;
    int ValueToEditor() override;
    int EditorToValue() override;
    void ClearEditor() override { ShowState(); }

    WeakRef<CCheckBox> inner_editor;

protected:
    CBaseControl* GetInnerControl() const override { return inner_editor; }

private:
    void ShowState();
    int OnCheckChanged();
};

/// A chooser of the fonts of `fonts_form`, whose list is made anew each time it opens.
class CFontUIPropEditorControl : public CUnknownUIPropEditorControl {
    OBJ_WITH_PROPS_DECL(CFontUIPropEditorControl);

    int InitInstance() override;
    int ValueToEditor() override;
    int EditorToValue() override;
    void ClearEditor() override;

    WeakRef<CComboBox> inner_editor;
    WeakRef<CImageButton> browse_button;  ///< nothing is bound to it
    CForm* fonts_form = nullptr;          ///< not owned; null offers no font

    /// The names of the fonts of `fonts_form`; none without a form.
    std::optional<std::vector<const char*>> ChooserNames() const;

protected:
    CBaseControl* GetInnerControl() const override { return inner_editor; }

private:
    int OnFontChosen();

    TSmartStr m_loadedText;
    bool m_written = false;
};

/// A value editor of a control's name that offers the names of the controls of `controls_form`.
class CSelectControlNameEditorControl : public CComboBoxVarEditorControl {
    OBJ_WITH_PROPS_DECL(CSelectControlNameEditorControl);

    int InitInstance() override;
    /// A choice only tells the windows above; the owner writes it when it commits the editor.
    void OnItemSelected(CBaseControl* item) override;

    CForm* controls_form = nullptr;  ///< not owned

    /// The names of the controls of `controls_form`; none without a form.
    std::optional<std::vector<const char*>> ChooserNames() const;
};

/// Both make the list of a chooser hold one empty entry, or the given names.
void EmptyChooserList(CComboBox& combo);
void FillChooserList(CComboBox& combo, const std::vector<const char*>& names);

/// Makes the chooser's list anew each time it opens, from the owner's `ChooserNames()` of that moment; an owner without
/// a source of names leaves the list as it is. Closed, and until the first opening, the list holds one empty entry.
template <class Owner>
void RefillOnOpen(CComboBox& combo, Owner* owner) {
    EmptyChooserList(combo);
    CComboBox* chooser = &combo;
    const auto refill = [owner, chooser] {
        if (const std::optional<std::vector<const char*>> names = owner->ChooserNames())
            FillChooserList(*chooser, *names);
    };
    combo.RegisterExternalHandler(EV_OPEN_POP_UP, refill, owner);
    // The box passes on only its list's opening, so the closing is heard on the list itself. The entry whose click
    // closes the list is freed only once that click has been handled.
    if (combo.popup) {
        combo.popup->RegisterExternalHandler(
            EV_CLOSE_POP_UP, [chooser] { EmptyChooserList(*chooser); }, owner);
    }
}
