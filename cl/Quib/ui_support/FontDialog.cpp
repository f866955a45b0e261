#include "cl/Quib/ui_support/FontDialog.h"

#include "Quib/Controls/FileMaskComboBox.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/Image.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Format.h"
#include "base/Math.h"
#include "base/Memory.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/SpecificFiles/QXFont.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "platform/AnsiLiteral.h"

OBJ_WITH_PROPS_CPP_DECL(CUIFontPreviewPanel);
OBJ_WITH_PROPS_CPP_DECL(COpenUIFontDialog);

namespace {

constexpr TPoint2D kDialogGrowth{112, 100};
constexpr int kPreviewHeight = 150;
constexpr int kFolderPaneGrowth = 50;
/// Counted from the end of the filter list, which has the base dialog's one filter after the fonts'.
constexpr int kFontMask = 1;
/// The sample starts below the status line.
constexpr int kSampleTop = 20;

const char* const kSampleSentence = "Loaded font preview. Предварительный просмотр шрифта."_ansi;
const char* const kFontFilter = "Шрифты Dorna (*.jfn)|*.jfn|"_ansi;
const char* const kLoadedLine = "Шрифт '%s' загружен, имя '%s'."_ansi;
const char* const kNotLoadedLine = "Шрифт '%s' не загружен."_ansi;

}  // namespace

// The preview

void CUIFontPreviewPanel::Register() {
    REGISTER_TOOL_CLASS(CUIFontPreviewPanel, CBaseControl, kEditorClassFlags);
}

CUIFontPreviewPanel::CUIFontPreviewPanel() = default;
CUIFontPreviewPanel::~CUIFontPreviewPanel() = default;

int CUIFontPreviewPanel::InitInstance() {
    if (const int result = CBaseControl::InitInstance()) return result;
    draw_flags.Clear(ControlDraw::header);
    caption.text = kSampleSentence;
    preview_font = MakeTagged<CQXFont>(MemoryTag::Default);
    text.align = {};
    return 0;
}

int CUIFontPreviewPanel::SetFontFile(const char* fileName) {
    if (fileName) font_file = fileName;
    return preview_font ? preview_font->LoadFromFile(fileName) : -1;
}

void CUIFontPreviewPanel::DrawContent(TPoint2D /*origin*/, const TRect2D& clip, CRendererWrapper& renderer) {
    if (!Draws(ControlDraw::window_content)) return;
    const TRect2D visible = ClientRectToScreen(GetClientRect(kClientArea)).Intersect(clip);
    if (!visible.IsNotEmpty()) return;
    const TRect2D area = GetClientRect(kClientArea).MoveToOrigin();
    renderer.SetOrigin(ClientToScreen(GetClientOrigin()));
    renderer.SetClipRect(visible, false);
    if (!preview_font) return;

    const bool loaded = preview_font->HasImage();
    text.text = loaded ? Format(kLoadedLine, font_file, preview_font->GetName()).c_str()
                       : Format(kNotLoadedLine, font_file).c_str();
    FillBackground(area, renderer);
    renderer.DrawTextBlock(area, 0, 0, &text);
    if (loaded) DrawSample(area, renderer);
}

void CUIFontPreviewPanel::DrawSample(const TRect2D& area, CRendererWrapper& renderer) const {
    TPoint2D pen{0, kSampleTop};
    int lineHeight = 0;
    for (const char character : std::string_view(caption.text.c_str())) {
        const int code = GlyphCode(character);
        const CImage* image = preview_font->GetImage(code);
        if (!image) continue;
        const TTexRect& glyph = preview_font->GetGlyph(code);
        const float width = (glyph.right - glyph.left) * static_cast<float>(image->size.x);
        const float height = (glyph.bottom - glyph.top) * static_cast<float>(image->size.y);
        if (static_cast<float>(lineHeight) < height) lineHeight = Truncate(height);
        const TRect2D place{pen.x, pen.y, pen.x + Truncate(width), pen.y + Truncate(height)};
        pen.x = Truncate(static_cast<float>(pen.x) + width);
        if (pen.x > area.Width()) {
            pen = {0, pen.y + lineHeight};
            lineHeight = 0;
        }
        renderer.DrawImage(image, place, text.font.color, glyph);
    }
}

// The dialog

void COpenUIFontDialog::Register() {
    REGISTER_TOOL_CLASS(COpenUIFontDialog, COpenFileDialog, kEditorClassFlags)
        .Property("preview", &COpenUIFontDialog::preview)
        .Property("bt_clear", &COpenUIFontDialog::bt_clear);
}

int COpenUIFontDialog::InitInstance() {
    if (const int result = COpenFileDialog::InitInstance()) return result;
    SetSize(size.x + kDialogGrowth.x, size.y + kDialogGrowth.y);
    if (!(preview = CreateChild<CUIFontPreviewPanel>())) return -1;
    preview->SetAlign(TAlign::bottom);
    preview->SetSize(preview->size.x, kPreviewHeight);
    if (CFileMaskComboBox* masks = sdd_left_client ? sdd_left_client->cb_files_mask.Get() : nullptr) {
        masks->caption.text = (kFontFilter + std::string(masks->caption.text.c_str())).c_str();
        masks->SelectMask(kFontMask);
    }
    if (sdd_right) sdd_right->SetSize(sdd_right->size.x + kFolderPaneGrowth, sdd_right->size.y);
    return 0;
}

void COpenUIFontDialog::OnFileSelected(CBaseControl* pane) {
    COpenFileDialog::OnFileSelected(pane);
    RefreshPreview();
}

void COpenUIFontDialog::RefreshPreview() {
    if (preview) preview->SetFontFile(file_name.c_str());
}
