#pragma once

#include <memory>

#include "Quib/Controls/BaseControl.h"
#include "Quib/Dialogs/OpenFileDialog.h"

class CQXFont;

/// Shows a font file as the game's toolkit would draw it: a line that says whether it loaded and under which name, and
/// a sample sentence drawn glyph by glyph from the font's texture.
class CUIFontPreviewPanel : public CBaseControl {
    OBJ_WITH_PROPS_DECL(CUIFontPreviewPanel);

    CUIFontPreviewPanel();
    ~CUIFontPreviewPanel() override;
    int InitInstance() override;
    void DrawContent(TPoint2D origin, const TRect2D& clip, CRendererWrapper& renderer) override;

    /// Loads the file into the preview's font; a null name loads the last one again. The font's load result.
    int SetFontFile(const char* fileName);

    TSmartStr font_file;
    std::unique_ptr<CQXFont> preview_font;  ///< owned

private:
    void DrawSample(const TRect2D& area, CRendererWrapper& renderer) const;
};

/// The file chooser for a form's fonts: it lists the game's font files first and previews the selected one. Its owner
/// reads `file_name` when the choice is made.
class COpenUIFontDialog : public COpenFileDialog {
    OBJ_WITH_PROPS_DECL(COpenUIFontDialog);

    int InitInstance() override;
    void OnFileSelected(CBaseControl* pane) override;
    void RefreshPreview();

    WeakRef<CUIFontPreviewPanel> preview;
    WeakRef<CButton> bt_clear;  ///< no button is made for it
};
