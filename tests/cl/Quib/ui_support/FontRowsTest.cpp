/*
 * Checks how a font file becomes a font of the form and how it leaves again. A test writes a font
 * file, then hands its path to the fonts row, directly or through the dialog that the row's add
 * button opens. On success the row appends a named font to the form and puts a child row at the
 * top of its own list; a taken name or a failed load leaves the form's fonts as they were. The
 * other tests remove fonts that an open editor or a row still refers to, and draw the preview
 * panel.
 */
#include "Quib/Controls/FileMaskComboBox.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "cl/Quib/SpecificFiles/QXFont.h"
#include "cl/Quib/ui_support/FontDialog.h"
#include "platform/AnsiLiteral.h"
#include "tests/cl/Quib/ui_support/FormScriptRig.h"
#include "tests/support/TestFonts.h"

namespace {

using FontRows = FormScriptTest;

TEST(FontName, IsTheFileNameWithoutItsExtension) {
    // Both slash kinds end the folder part, and the extension is cut at its dot. In
    // "some.folder/plain" the dot lies before the last slash, and the expected result there is an
    // empty name, not "plain".
    const std::pair<const char*, const char*> cases[] = {
        {"menu_big.jfn", "menu_big"},
        {"/data/font/menu_big.other", "menu_big"},
        {"C:\\game\\font\\menu_big.jfn", "menu_big"},
        {"font/plain", "plain"},
        {"plain", "plain"},
        {"some.folder/plain", ""},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(FontNameOfPath(path), name) << path;
}

TEST_F(FontRows, AChosenFileBecomesTheFormsFontListedFirst) {
    WriteFile("font/title.jfn", TestFontBytes("title"));
    auto& fonts = Group<CUIFontsInfoTreeNode>();
    const int before = form->fonts.Count();
    // The outer folder and the extension are dropped: the name becomes "title" and the stored file
    // name "font\title", with a backslash.
    EXPECT_TRUE(fonts.AddChosenFont("/anywhere/font/title.jfn"));
    ASSERT_EQ(form->fonts.Count(), before + 1);
    CNamedFont* added = form->fonts.Last();
    EXPECT_EQ(added->scriptName, "title");
    EXPECT_EQ(added->fileName, "font\\title");
    // The two lists run in opposite directions: the new font is last in the form but first among
    // the rows.
    EXPECT_EQ(Rows<CUIFontInfoTreeNode>(fonts).front()->font, added);

    // This path also reduces to "title", which the form now has, so it is refused before a second
    // font can appear.
    EXPECT_FALSE(fonts.AddChosenFont("title.jfn"));
    EXPECT_EQ(form->fonts.Count(), before + 1);
    EXPECT_FALSE(fonts.AddChosenFont("font/missing.jfn"));
    EXPECT_EQ(form->fonts.Count(), before + 1);
    EXPECT_NE(MessageText().find("Failure to Load font 'font\\missing', state"), std::string::npos);
}

TEST_F(FontRows, RemovingAFontLetsGoOfItsScaleEditor) {
    form->fonts.Emplace("kept");
    form->fonts.Emplace("gone").scriptScale = 2.0f;
    auto& fonts = Group<CUIFontsInfoTreeNode>();
    // The fonts were put into the form directly, so the rows have to be rebuilt to show them.
    panel->RebuildFormNode(form);
    fonts.Expand();
    // After a rebuild the rows follow the form's order, which puts "gone" at the bottom.
    CUIFontInfoTreeNode* row = Rows<CUIFontInfoTreeNode>(fonts).back();
    ASSERT_EQ(row->font->scriptName, "gone");
    SelectRow(Child<CDefaultVarTreeNode>(*row, "Scale"));
    ASSERT_TRUE(panel->values.IsOpen());
    // The open editor works on the scale of the font being removed, so it has to close along with
    // the row.
    Click(row->ib_remove, Button::Left);
    EXPECT_FALSE(panel->values.IsOpen());
    EXPECT_EQ(form->GetFont("gone"), nullptr);
    EXPECT_EQ(form->fonts.Count(), 1);
    // Detaching and running a frame after the removal would reach the freed font if an editor were
    // still bound to it.
    panel->DetachValueEditors();
    Frame();
}

TEST_F(FontRows, TheRowsClickHandlerTakesTheDialogsOkButton) {
    WriteFile("font/title.jfn", TestFontBytes("title"));
    auto& fonts = Group<CUIFontsInfoTreeNode>();
    Click(fonts.ib_add, Button::Left);
    ASSERT_TRUE(fonts.dlg_open);
    CMouseEvent event;
    event.butons = Button::Left;
    event.cn_mouse_clicked_at = fonts.dlg_open->bt_cancel;
    // A click on another button of the dialog is passed on as not handled, and the dialog stays
    // open.
    EXPECT_EQ(fonts.OnButtonClick(&event), kNotHandled);
    EXPECT_TRUE(fonts.dlg_open);

    fonts.dlg_open->file_name = "font/title.jfn";
    event.sender = event.cn_mouse_clicked_at = fonts.dlg_open->bt_ok;
    ASSERT_EQ(fonts.OnButtonClick(&event), 0);
    EXPECT_FALSE(fonts.dlg_open);
    EXPECT_EQ(form->fonts.Last()->scriptName, "title");
    EXPECT_EQ(Rows<CUIFontInfoTreeNode>(fonts).front()->font, form->fonts.Last());
}

TEST_F(FontRows, RemovingAFontThatTheFormLacksStillTakesItsRows) {
    auto& fonts = Group<CUIFontsInfoTreeNode>();
    // The font lives on the test's stack and is never put into the form, so the removal finds a
    // row for it but no entry in the form's list.
    CNamedFont stray("stray");
    const int count = form->fonts.Count();
    ASSERT_NE(fonts.AddFontNode(&stray), nullptr);
    fonts.RemoveFont(&stray);
    for (const CUIFontInfoTreeNode* row : Rows<CUIFontInfoTreeNode>(fonts)) EXPECT_NE(row->font, &stray);
    EXPECT_EQ(form->fonts.Count(), count);
    Frame();
}

// The row hears the dialog's result, not the click of its Ok button alone: the file dialog does not close itself, so
// with only Ok heard, Cancel would leave the modal dialog standing and a double-clicked file would add nothing.
TEST_F(FontRows, TheDialogListsFontsFirstAndOkOrCancelEndsIt) {
    WriteFile("font/title.jfn", TestFontBytes("title"));
    auto& fonts = Group<CUIFontsInfoTreeNode>();
    Click(fonts.ib_add, Button::Left);
    COpenUIFontDialog* dialog = fonts.dlg_open;
    ASSERT_NE(dialog, nullptr);
    CFileMaskComboBox* masks = dialog->sdd_left_client->cb_files_mask;
    // The search runs from the end, so the last jfn mask in the caption starts at offset 20, after
    // 20 characters of label.
    EXPECT_EQ(std::string(masks->caption.text.c_str()).rfind("|*.jfn|"), 20u);
    EXPECT_STREQ(masks->current_mask.c_str(), "*.jfn");
    EXPECT_EQ(dialog->preview->size.y, 150);

    dialog->file_name = "font/title.jfn";
    dialog->RefreshPreview();
    EXPECT_TRUE(dialog->preview->preview_font->HasImage());
    // The row ends the dialog while handling this result, so the local pointer is not used after
    // it.
    dialog->FireDialogResult(COpenFileDialog::kResultOk);
    EXPECT_FALSE(fonts.dlg_open);
    EXPECT_EQ(form->fonts.Last()->scriptName, "title");

    Click(fonts.ib_add, Button::Left);
    ASSERT_TRUE(fonts.dlg_open);
    fonts.dlg_open->FireDialogResult(COpenFileDialog::kResultCancel);
    EXPECT_FALSE(fonts.dlg_open);

    // A name the form has keeps the dialog open; a file that does not load closes it and says so.
    const int count = form->fonts.Count();
    Click(fonts.ib_add, Button::Left);
    ASSERT_TRUE(fonts.dlg_open);
    fonts.dlg_open->file_name = "font/title.jfn";
    // "title" was added above, so this Ok is refused and the same dialog can take the next file
    // name.
    fonts.dlg_open->FireDialogResult(COpenFileDialog::kResultOk);
    EXPECT_TRUE(fonts.dlg_open);
    fonts.dlg_open->file_name = "font/missing.jfn";
    fonts.dlg_open->FireDialogResult(COpenFileDialog::kResultOk);
    EXPECT_FALSE(fonts.dlg_open);
    EXPECT_EQ(form->fonts.Count(), count);
    EXPECT_NE(MessageText().find("Failure to Load font 'font\\missing', state"), std::string::npos);
}

TEST_F(FontRows, ThePreviewSaysWhetherTheFontLoaded) {
    WriteFile("font/title.jfn", TestFontBytes("title"));
    auto* preview = CreateControl<CUIFontPreviewPanel>(&desktop);
    preview->SetSize(300, 150);
    // The message is read right after drawing, so that it reflects the font set just before.
    const auto draw = [&] {
        preview->Draw(preview->GetScreenPos(), {0, 0, 640, 480}, *GetRendererWrapper());
        return std::string(preview->text.text.c_str());
    };
    EXPECT_EQ(draw(), "Шрифт '' не загружен."_ansi);
    EXPECT_EQ(preview->SetFontFile("font/title.jfn"), 0);
    EXPECT_EQ(draw(), "Шрифт 'font/title.jfn' загружен, имя 'title'."_ansi);
}

}  // namespace
