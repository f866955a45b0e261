#pragma once

#include "Quib/Controls/Button.h"
#include "Quib/Dialogs/BaseDialog.h"
#include "cl/Quib/ui_support/EditorNodes.h"

class CForm;
class CNamedFont;
class COpenUIFontDialog;

// The rows of a form's fonts. A font added here is the form's at once, and is written with the form.

/// The "Fonts" row of a form, with one row per font, which its maker adds. "+" opens the font file dialog; the chosen
/// file is loaded into the form as a font named after the file.
class CUIFontsInfoTreeNode : public CTreeNode {
    OBJ_WITH_PROPS_DECL(CUIFontsInfoTreeNode);

    static constexpr TColor32 kRowColor = 0xff00007f;

    int InitInstance() override;
    void Expand() override;

    class CUIFontInfoTreeNode* AddFontNode(CNamedFont* font);
    void RemoveFont(CNamedFont* font);
    void ShowOpenDialog();
    /// "+" opens the font file dialog; the dialog's Ok adds the chosen font.
    int OnButtonClick(CMouseEvent* event);
    /// A double click on a file adds it as Ok does, Cancel closes the dialog.
    int OnDialogResult(COpenUIFontDialog* dialog, CDialogResultEvent* event);
    /// False when the font is not added: the form has one of that name, or the file does not load. A font that is
    /// tried closes `dialog` before a failure is shown; a name the form has leaves it open.
    bool AddChosenFont(const char* path, COpenUIFontDialog* dialog = nullptr);

    WeakRef<CImageButton> ib_add;
    CForm* form = nullptr;  ///< not owned
    WeakRef<COpenUIFontDialog> dlg_open;
};

/// The row of one font: its name. It opens into its scale, edited in place, and the file it was loaded from.
class CUIFontInfoTreeNode : public CDefaultVarTreeNode {
    OBJ_WITH_PROPS_DECL(CUIFontInfoTreeNode);

    int InitInstance() override;
    void Update() override;
    void Expand() override;

    void BuildChildren();
    int OnButtonClick(CMouseEvent* event);

    WeakRef<CImageButton> ib_remove;
    CNamedFont* font = nullptr;  ///< not owned
    WeakRef<CDefaultVarTreeNode> row_scale;
};

/// The name that a font file gives its font: the file's name without its extension.
std::string FontNameOfPath(std::string_view path);
