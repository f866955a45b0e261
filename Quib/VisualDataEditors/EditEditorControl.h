#pragma once

#include "Quib/Controls/Button.h"
#include "Quib/Controls/Edit.h"
#include "Quib/VisualDataEditors/UncknownVarEditorControl.h"

/// A value editor whose text is typed into an edit. It is the default for strings.
class CEditEditorControl : public CUncknownVarEditorControl {
    OBJ_WITH_PROPS_DECL(CEditEditorControl);

    int InitInstance() override;
    void SetFocus(bool focus) override;
    TSmartStr* GetTextPtr() override { return edit ? &edit->text.text : &text.text; }
    /// The inner edit's keys: Enter stores the text, Escape shows the value again; others go on to the edit.
    int OnEditKeyPress(CKeyboardEvent* event) { return CommitOrRevertKey(event); }

    WeakRef<CEdit> edit;

protected:
    /// Docks a button at the right of the edit; its click calls `onClick`.
    template <class ButtonClass, class Editor>
    ButtonClass* AddSideButton(int width, int (Editor::*onClick)(CMouseEvent*)) {
        auto* button = CreateChild<ButtonClass>();
        if (!button) return nullptr;
        button->size.x = width;
        button->align = TAlign::right;
        button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, onClick, static_cast<Editor*>(this));
        return button;
    }

    /// The same for a button that a picture fills.
    template <class Editor>
    CImageButton* AddSideButton(int width, const char* picture, int (Editor::*onClick)(CMouseEvent*)) {
        auto* button = AddSideButton<CImageButton>(width, onClick);
        if (!button) return nullptr;
        button->im_default->SetFileName(picture);
        button->im_default->align = kStretched;
        return button;
    }
};

// These two differ only by their names, under which the registry and the tools ask for them.

class CFloatVarEditorControl : public CEditEditorControl {
    OBJ_WITH_PROPS_DECL(CFloatVarEditorControl);
};

class CStringEditorControl : public CEditEditorControl {
    OBJ_WITH_PROPS_DECL(CStringEditorControl);
};
