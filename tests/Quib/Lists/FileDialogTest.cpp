/*
 * Tests the file dialogs from the mask and path helpers up to whole dialogs worked by mouse and
 * keyboard. The fixture writes a small folder tree, opens a modal dialog on it and collects the
 * results it reports. In the dialog the right pane picks the folder and the left pane lists its
 * files through the filter. A change of folder or filter reaches the rows in a later frame, so
 * most tests call Settle before they read them.
 */
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/Dialogs/OpenImageDialog.h"
#include "Quib/GUIShared/FileNames.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/ToolkitDesktop.h"

namespace {

using testing::ElementsAre;

TEST(FileNames, MasksMatchFromTheFront) {
    // A mask has to match only the front of a name, so "*.cff" takes "x.cffbak". The empty mask
    // after the semicolon in "*.bmp;" takes everything, and "*.*" needs no dot in the name. A "?"
    // must have a character: "*x?" fails on "abcdx" since nothing follows the x. Case is ignored
    // for ASCII letters, but the bytes E0 and C0, a case pair in Latin-1, stay different.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"b.TGA", "*.bmp;*.tga", true},
        {"c.png", "*.bmp;*.tga", false},
        {"x.cffbak", "*.cff", true},
        {"c.png", "*.bmp;", true},
        {"a", "a?", false},
        {"readme", "*.*", true},
        {"readme.txt", "README", true},
        {"abbxcd", "a*?x?d", true},
        {"abcdx", "*x?", false},
        {"\xe0", "\xc0", false},
    };
    for (const auto& [name, masks, matches] : cases) EXPECT_EQ(MatchMaskList(name, masks), matches) << masks;
}

TEST(FileNames, GoingUpStopsAtTheRoot) {
    // A closing separator is not a level of its own: "/home/me/" goes up to "/home". A relative
    // path with one part goes up to the empty path, and the root stays where it is.
    const std::pair<const char*, const char*> cases[] = {{"/home/me/", "/home"}, {"/home", "/"},  {"/", "/"},
                                                         {"a\\b", "a"},          {"editor/", ""}, {"", ""}};
    for (const auto& [folder, above] : cases) EXPECT_EQ(ParentPath(folder).View(), above);
}

class FileDialogTest : public DeskTopTest {
protected:
    // Members are constructed before this body runs, so the temporary folder exists by the time
    // these relative paths are written.
    FileDialogTest() {
        EXPECT_TRUE(platform::CreateFolders("editor/sub"));
        EXPECT_TRUE(platform::ReplaceFile("editor/a.cff", std::string(1234, 'a')));
        for (const char* name : {"editor/b.txt", "editor/sub/c.cff", "editor/sub/d.tga"}) {
            EXPECT_TRUE(platform::ReplaceFile(name, ""));
        }
    }

    template <class T = COpenFileDialog>
    T* Open(const char* path) {
        T* dialog = Make<T>(desktop);
        // Only the plain dialog gets this filter; the image dialog is tested with the masks it
        // brings itself.
        if (std::is_same_v<T, COpenFileDialog>) dialog->AddFileMask("*.cff", "Form File (*.cff)", true);
        const auto note = [this](CDialogResultEvent* event) { results.push_back(event->result); };
        dialog->RegisterExternalHandler(EV_DIALOG_RESULT, note, this);
        dialog->SetDirectory(path);
        dialog->CenterOnDeskTop();
        dialog->ShowModal();
        Wait(10 * kFrameMs);  // docking works its way down by one level a frame
        return dialog;
    }

    // Joins a row's caption and its further columns with bars. A file gives name, extension and
    // size, as in "a|cff|1234"; a folder has one empty column, as in "sub|".
    static std::vector<std::string> RowsOf(const CSelectDir* pane) {
        std::vector<std::string> rows;
        for (const CListItem* row : pane->ctrl_client->ChildrenOf<CListItem>()) {
            rows.emplace_back(row->caption.text);
            for (const TSmartStr* text : row->column_texts) rows.back() += "|" + std::string(*text);
        }
        return rows;
    }
    static CBaseControl* Row(const CSelectDir* pane, const char* name) {
        return pane->ctrl_client->FindChild(name, nullptr);
    }

    TemporaryFolder folder;
    std::vector<int> results;
};

TEST_F(FileDialogTest, FilterTextGivesPairsCountedFromTheEnd) {
    auto* box = Make<CFileMaskComboBox>(desktop);
    EXPECT_EQ(box->text.text, "*.*");
    EXPECT_EQ(box->current_mask, "*.*");
    box->caption.text = "F|*.f|Any|*.*|";
    // Index 0 is the last pair, "*.*", and index 1 the one before it, "*.f". The count is 3 for
    // two complete pairs, so index 2 lies within the count and still gives an empty mask, as -1
    // does.
    EXPECT_EQ(box->GetMaskCount(), 3);
    box->SelectMask(1);
    EXPECT_EQ(box->current_mask, "*.f");
    EXPECT_EQ(box->GetMask(0), "*.*");
    EXPECT_EQ(box->GetMask(2), "");
    EXPECT_EQ(box->GetMask(-1), "");
    // kFirstMask means the first pair in reading order, which is not index 0.
    box->SelectMask(CFileMaskComboBox::kFirstMask);
    EXPECT_EQ(box->current_mask, "*.f");

    // "B" has no mask after it. The complete pair before it can still be read, and the odd part is
    // reported once.
    box->caption.text = "A|a|B";
    EXPECT_EQ(box->GetMask(0), "a");
    EXPECT_THAT(TakeErrors(), ElementsAre("invalid mask"));
}

TEST_F(FileDialogTest, PanesFollowFilterAndFolder) {
    // Grown by a write past its end, through the platform's own 64-bit positions: the standard library of a 32-bit
    // Windows build cannot resize a file beyond 2 GB.
    {
        platform::File big = platform::File::Open("editor/b.txt", platform::FileAccess::Write);
        // One byte written at offset 2,999,999,999 makes the size 3,000,000,000, beyond the
        // 2,147,483,647 that a signed 32-bit number holds.
        ASSERT_EQ(big.Seek(2'999'999'999).value_or(-1), 2'999'999'999);
        const char last = 0;
        ASSERT_TRUE(big.Write(&last, 1));
        ASSERT_TRUE(big.Close());
    }
    COpenFileDialog* dialog = Open("editor/");
    CSelectDir* filePane = dialog->sdd_left_client;
    // The form filter leaves b.txt out until another mask is picked below.
    EXPECT_THAT(RowsOf(filePane), ElementsAre("a|cff|1234"));
    EXPECT_THAT(RowsOf(dialog->sdd_right), ElementsAre(".|", "..|", "sub|"));

    Click(filePane->cb_files_mask->bt_popup);
    Settle();
    Click(filePane->cb_files_mask->GetItem(0));
    // A file above 2 GB shows its whole size, not the negative number that its low 32 bits make.
    EXPECT_THAT(RowsOf(filePane), ElementsAre("a|cff|1234", "b|txt|3000000000"));

    // The left pane follows the folder and keeps its filter, so d.tga is listed beside c.cff.
    DoubleClick(Row(dialog->sdd_right, "sub"));
    Settle();
    EXPECT_THAT(RowsOf(filePane), ElementsAre("c|cff|0", "d|tga|0"));
    DoubleClick(Row(filePane, "c"));
    EXPECT_EQ(dialog->GetFileName(), std::string("editor/sub") + platform::kPathSeparator + "c.cff");
    Click(dialog->bt_cancel);
    Click(dialog->bt_help);
    // The double click on a file reports 0, cancel 1 and help 2. The handler only notes them, so
    // one dialog can report all three.
    EXPECT_THAT(results, ElementsAre(0, 1, 2));

    Drag(CenterOf(dialog->mid_splitter), {-30, 0});
    EXPECT_EQ(dialog->sdd_right->size.x, 180);
}

TEST_F(FileDialogTest, TypedNameCountsAndTheOwnerMayCloseTheDialog) {
    // A weak reference, because the dialog is destroyed during the test and that has to be
    // observable.
    const WeakRef<COpenFileDialog> dialog = Open("editor");
    Click(dialog->sdd_left_client->cb_selected_file);
    Type("copy.form");
    // The property follows what is typed too: an owner that reads it would otherwise open the file clicked before.
    EXPECT_EQ(dialog->file_name, "editor/copy.form");

    // The dialog's own close method now answers its result event, so the double click below ends
    // the dialog from inside its own report.
    dialog->RegisterExternalHandler(EV_DIALOG_RESULT, &COpenFileDialog::OnCloseButton, dialog.Get());
    DoubleClick(Row(dialog->sdd_left_client, "a"));
    EXPECT_FALSE(dialog);
}

TEST_F(FileDialogTest, TheComposedNameAlwaysHasItsSeparatorWhereTheOwnPathHasItOnlyWhereNeeded) {
    COpenFileDialog* dialog = Open("editor");
    dialog->sdd_left_client->cb_selected_file->text.text = "a.cff";
    for (const char* folder : {"C:\\", ""}) {
        dialog->sdd_right->current_dir = folder;
        dialog->sdd_left_client->current_dir = folder;
        // No frame runs in this loop, so the name is composed by a direct call.
        dialog->UpdateFileName();
        EXPECT_EQ(dialog->file_name, std::string(*folder ? "C://" : "/") + "a.cff");
        EXPECT_EQ(std::string_view(dialog->GetFileName()), std::string(folder) + "a.cff");
    }
}

// Announced before it is read, a folder that cannot be read would send the following pane there too, and the one
// failure would be reported by both panes. A pane that falls back lists where it fell back to: left unlisted, it would
// name a folder over none of its entries.
TEST_F(FileDialogTest, MissingFolderIsReportedOnceAndReplacedByTheRoot) {
    // The panes hold their folder with forward slashes, on a drive letter too.
    const std::string root = platform::kPathSeparator == '\\' ? "C:/" : "/";
    COpenFileDialog* dialog = Open("editor");
    dialog->sdd_right->current_dir = "gone/";
    Settle();
    std::vector<std::string> boxes;
    for (const CMessageBox* box : desktop->ChildrenOf<CMessageBox>()) boxes.emplace_back(box->text.text.View());
    EXPECT_THAT(boxes, ElementsAre("Invalid path 'gone/'"));
    for (const CSelectDir* pane : {dialog->sdd_right.Get(), dialog->sdd_left_client.Get()}) {
        EXPECT_EQ(pane->current_dir.View(), root);
        EXPECT_EQ(pane->caption.text, root);
    }
    EXPECT_FALSE(RowsOf(dialog->sdd_right).empty());
}

// Without its rows' area a browser neither searches nor counts the folder as listed: it announces it again at every
// update.
TEST_F(FileDialogTest, BrowserWithoutRowsAnnouncesAndSearchesNothing) {
    auto* pane = Make<CSelectDir>(desktop, {100, 100}, {200, 200});
    int announced = 0;
    pane->RegisterExternalHandler(
        EV_SELECT_DIR_DIRECTORY_CHANGED, [&](CBaseControl*) { ++announced; }, this);
    DestroyControl(pane->ctrl_client);
    pane->current_dir = "gone/";
    // The values are running totals: one announcement after the first frame, two after the second.
    for (const int frames : {1, 2}) {
        Wait(kFrameMs);
        EXPECT_EQ(announced, frames);
    }
    // The missing folder keeps its name, since the fall back to the root comes only with a search.
    EXPECT_EQ(pane->current_dir, "gone/");
    for (const CMessageBox* box : desktop->ChildrenOf<CMessageBox>()) ADD_FAILURE() << box->text.text.View();
}

TEST_F(FileDialogTest, DriveBoxOffersTheRootsAndNamesTheFoldersOwn) {
    auto* pane = Make<CSelectDir>(desktop, {100, 100}, {200, 200});
    const std::vector<std::string> roots = platform::ListRoots();
    // This has to stop the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(roots.empty());
    ASSERT_EQ(pane->cb_drives->GetItemCount(), static_cast<int>(roots.size()));
    for (size_t index = 0; index < roots.size(); ++index) {
        EXPECT_EQ(pane->cb_drives->GetItem(static_cast<int>(index))->caption.text, roots[index]);
    }
    pane->current_dir = roots.back().c_str();
    Settle();
    EXPECT_EQ(pane->cb_drives->text.text, roots.back());
    EXPECT_EQ(pane->caption.text, roots.back());
}

TEST_F(FileDialogTest, ConfinedBrowserOffersNoWayUp) {
    auto* pane = Make<CSelectDir>(desktop, {100, 100}, {200, 200});
    pane->selct_dir_flags.Set(SelectDirFlag::deny_up_from_root);
    // Goes down into "editor" and back up. The ".." row is there inside the subfolder but gone
    // again in the starting folder. Each round settles first, since a row must be listed before it
    // can be found.
    for (const char* name : {"editor", ".."}) {
        Settle();
        DoubleClick(Row(pane, name));
    }
    Settle();
    EXPECT_EQ(pane->current_dir, "");
    EXPECT_THAT(RowsOf(pane), ElementsAre("editor|"));
}

TEST_F(FileDialogTest, ImageDialogPreviewsTheSelection) {
    auto* dialog = Open<COpenImageDialog>("editor/sub");
    EXPECT_EQ(dialog->size.x, 712);
    EXPECT_THAT(RowsOf(dialog->sdd_left_client), ElementsAre("d|tga|0"));
    // A single click is enough for the preview. The file is empty, so the 32x32 below can't have
    // been read from it.
    Click(Row(dialog->sdd_left_client, "d"));
    EXPECT_EQ(dialog->preview->im_default->file_name, "editor/sub/d.tga");
    EXPECT_EQ(dialog->info_ctrl->text.text, "Image 32x32 ");

    Click(dialog->cb_scale);
    EXPECT_EQ(dialog->preview->im_default->align.flags, StdAlignFlag::scale_if_larger);
    Click(dialog->bt_clear);
    // Neither selecting the file nor switching the scale reports a result; only the clear button
    // does, with 4.
    EXPECT_THAT(results, ElementsAre(4));
}

}  // namespace
