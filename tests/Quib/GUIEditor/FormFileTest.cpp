/*
 * Takes a designed form through saving, class generation and reading back, and checks the result
 * in the fixture's files, the designed controls and the event map. The tests reach the two dialogs
 * through OpenSaveForm() and Open(), call their handlers directly and read the integer answered, 0
 * for success and -1 for refusal or failure. Settle() follows the steps that open or close a
 * dialog, before its pointer in the designer is read. The log and error hooks are plain function
 * pointers, so what they receive is gathered in globals that are cleared before each measured run.
 */
#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Quib/Controls/AdvEdit.h"
#include "Quib/Controls/CheckBox.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/Edit.h"
#include "Quib/Controls/PageControl.h"
#include "Quib/Controls/SelectDir.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/Dialogs/OpenFileDialog.h"
#include "Quib/GUIEditor/GUIEditorObjectInspector.h"
#include "Quib/GUIEditor/GUIEditorSaveForm.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/VisualDataEditors/EventHandlerDescList.h"
#include "tests/Quib/GUIEditor/DesignerFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// The two controls and one binding made here are what the tests count on: "2" objects, the names
// MainForm1 and Button1, and one entry in the event map.
class FormFileTest : public DesignerTest {
protected:
    FormFileTest() {
        form = Design("CMainForm", {350, 100}, {300, 200});
        button = Design("CButton", {20, 40}, {80, 24}, form);
        Bind(button, "OnMouseClick", "Button1OnMouseClick");
    }

    // Passing true makes the lookup add a descriptor that is not there yet, which is why the
    // result can be dereferenced at once.
    void Bind(CBaseControl* control, const char* event, const char* handler) {
        designer->GetEventMap()->FindEventHandler(control, event, true)->handler_name = handler;
    }

    // Gives null when the designer refuses to save. After a successful OnSave() and Settle() the
    // form is gone, and the pointer must be fetched anew.
    CGUIEditorSaveForm* OpenSaveForm() {
        designer->SaveForm();
        Settle();
        return designer->save_form;
    }

    /// Opens the file through the open dialog, as "Open Script" or "Merger Script" does.
    int Open(const char* fileName, bool merge = false) {
        // Set on every call, so that a merge does not carry over into a later plain open.
        designer->merge = merge;
        designer->OpenFormDialog();
        Settle();
        COpenFileDialog* dialog = designer->open_dialog;
        // -2 tells a dialog that never opened from the -1 of a file that could not be read.
        if (!dialog) return -2;
        dialog->sdd_left_client->cb_selected_file->text.text = fileName;
        const int result = designer->OnOpenDialogResult(dialog, COpenFileDialog::kResultOk);
        Settle();
        return result;
    }

    std::vector<std::string> DesignedNames() const {
        std::vector<std::string> names;
        for (const CBaseControl* control : designer->CollectDesigned()) names.emplace_back(control->GetName().c_str());
        return names;
    }

    CBaseControl* form;
    CBaseControl* button;
};

// The file names drop the leading C of the class name: CCustomMainForm is saved as
// CustomMainForm.cff, .h and .cpp, and the designer takes CustomMainForm as its form name on
// reading.
TEST_F(FormFileTest, ASavedFormComesBackWithItsControlsAndHandlers) {
    CGUIEditorSaveForm* saver = OpenSaveForm();
    ASSERT_TRUE(saver);
    EXPECT_EQ(saver->class_name_edit->text.text, "CCustomMainForm");
    EXPECT_EQ(saver->parent_edit->text.text, "CMainForm");
    EXPECT_EQ(saver->objects_count_edit->text.text, "2");
    EXPECT_EQ(saver->root_object, form);
    EXPECT_EQ(saver->OnSave(), 0);
    Settle();
    EXPECT_FALSE(designer->save_form);

    const std::string formFile = files.Get("editor/CustomMainForm.cff").value_or("");
    EXPECT_THAT(formFile, HasSubstr("\r\nObject CCustomMainForm\r\nParent CMainForm\r\n"));
    EXPECT_THAT(formFile,
                HasSubstr("events_map\r\n{\r\n\tevent_handler \"OnMouseClick\" \"Button1OnMouseClick\"\r\n}\r\n"));
    EXPECT_THAT(files.Get("editor/CustomMainForm.cpp").value_or(""),
                HasSubstr("ReadControlState( \"editor/CCustomMainForm.cff\" )"));
    EXPECT_THAT(files.Get("editor/CustomMainForm.h").value_or(""), HasSubstr("\tCButton*\t\t\tm_pButton1;\r\n"));

    // Empties the design and the map first, so that whatever is found after Open() came from the
    // file. The fixture's form and button pointers are not used from here on.
    designer->NewForm();
    EXPECT_TRUE(designer->CollectDesigned().IsEmpty());
    EXPECT_TRUE(designer->GetEventMap()->IsEmpty());
    EXPECT_EQ(Open("CustomMainForm.cff"), 0);
    EXPECT_FALSE(designer->open_dialog);
    EXPECT_THAT(DesignedNames(), ElementsAre("MainForm1", "Button1"));
    EXPECT_EQ(designer->form_name, "CustomMainForm");
    const ControlList designed = designer->CollectDesigned();
    EXPECT_EQ(designed[1]->parent, designed[0]);
    EXPECT_EQ(designed[1]->pos, TPoint2D(20, 40));
    // With false nothing is added, so a handler lost on the way gives null here instead of a
    // fresh, empty descriptor.
    const TEventHandlerBinding* binding = designer->GetEventMap()->FindEventHandler(designed[1], "OnMouseClick", false);
    ASSERT_TRUE(binding);
    EXPECT_EQ(binding->handler_name, "Button1OnMouseClick");
}

// Both kinds of failure answer -1 but differ in the dialog: a missing file leaves none open, while
// a file whose text is broken leaves it open.
TEST_F(FormFileTest, AFileThatCannotBeReadLeavesTheDesignAsItWas) {
    designer->form_name = "Kept";
    EXPECT_EQ(Open("missing.cff"), -1);
    EXPECT_FALSE(designer->open_dialog);

    const std::string header = "Object X\r\nParent CMainForm\r\n";
    // The block is sound and named "Stray", so a reader that kept the objects it made before the
    // failure would show that name in the final list.
    const std::string goodBlock = Block("CMainForm", 0, -1, "\tids \"Stray\"\r\n");
    // In turn: an events map that ends in the middle of a handler, an object block after the
    // events map, and a text without its Object line.
    const std::string broken[] = {
        header + goodBlock + "events_map\r\n{\r\n\tevent_handler \"OnMouseClick\"",
        header + "events_map\r\n{\r\n}\r\n" + goodBlock,
        "Parent CMainForm\r\n" + goodBlock,
    };
    // Counted while no dialog is open. Each pass closes its dialog before counting again, so a
    // difference points to objects left over from the failed read.
    const int liveBefore = LiveObjectCount();
    for (const std::string& text : broken) {
        files.Put("editor/broken.cff", text);
        EXPECT_EQ(Open("broken.cff"), -1) << text;
        EXPECT_TRUE(designer->open_dialog) << text;
        designer->open_dialog->OnCloseButton();
        Settle();
        EXPECT_EQ(LiveObjectCount(), liveBefore) << text;
        TakeErrors();
    }
    EXPECT_THAT(DesignedNames(), ElementsAre("MainForm1", "Button1"));
    EXPECT_EQ(designer->form_name, "Kept");
    EXPECT_EQ(designer->GetEventMap()->Count(), 1);
}

TEST_F(FormFileTest, AnObjectThatCannotReadItsBlockKeepsWhatItReadAndTheRestOfTheFileIsRead) {
    // Reading on from inside the broken block would take its remaining lines for blocks of the file, and skip the
    // next object; so the rest of that block is passed over, its parent line too.
    files.Put("editor/Odd.cff", "Object X\r\nParent CMainForm\r\n" + Block("CPanel", 0, -1, "\tids \"First\"\r\n") +
                                    Block("CButton", 1, -1, "\tids \"Odd\"\r\n\tno_such_property 1\r\n") +
                                    Block("CLabel", 2, 0, "\tids \"Next\"\r\n"));
    EXPECT_EQ(Open("Odd.cff", true), 0);
    TakeErrors();
    EXPECT_THAT(DesignedNames(), ElementsAre("MainForm1", "Button1", "First", "Odd", "Next"));
    EXPECT_FALSE(designer->open_dialog);
    EXPECT_EQ(designer->form_name, "Odd");
}

// "Loose" names 7 as its parent, an index no block in the file has, and "Self" has no parent line
// at all, so neither can be linked to an object of the file. The unknown block must be passed over
// whole: its quoted brace does not count, so the depth goes 1, 2, 1, 0 and ends at the last brace.
TEST_F(FormFileTest, MergingAddsTheFileAndUnlinkableBlocksLandOnTheDesigner) {
    files.Put("editor/Other.cff",
              "Object X\r\nParent CMainForm\r\n" + Block("CPanel", 3, 7, "\tids \"Loose\"\r\n") +
                  "construct_object \"CLabel\"\r\nobject_ptr 0x1\r\nobject_index 0\r\n{\r\n\tids \"Self\"\r\n}\r\n" +
                  "unknown_block { \"}\" { } }\r\n");
    EXPECT_EQ(Open("Other.cff", true), 0);
    EXPECT_THAT(DesignedNames(), ElementsAre("MainForm1", "Button1", "Loose", "Self"));
    for (const CBaseControl* control : designer->CollectDesigned()) {
        if (control != button) {
            EXPECT_EQ(control->parent, designer) << control->GetName().c_str();
        }
    }
    EXPECT_EQ(designer->form_name, "Other");
}

// A second form without a parent gives the design two roots, while the save form holds a single
// root_object. The refusal comes before the save form opens, as a message on screen.
TEST_F(FormFileTest, SavingRefusesWhatItCannotWriteWhole) {
    Design("CMainForm", {350, 320}, {100, 100});
    designer->SaveForm();
    Settle();
    EXPECT_FALSE(designer->save_form);
    EXPECT_THAT(DrawnTexts(), testing::Contains("Unable To Save"));
}

// Written as it stood, the text that ends where a control failed would replace the whole form file, and the save
// would answer as if all of the form were in it.
TEST_F(FormFileTest, AFormTextCutShortIsNotSavedOverTheOldFile) {
    files.Put("editor/CustomMainForm.cff", "old");
    button->align = static_cast<TAlign>(99);  // a value without a name cannot be written
    CGUIEditorSaveForm* saver = OpenSaveForm();
    EXPECT_EQ(saver->OnSave(), -1);
    Settle();
    EXPECT_TRUE(designer->save_form);
    EXPECT_EQ(files.Get("editor/CustomMainForm.cff"), "old");
    // The header was never there, so finding none shows that the refused form text holds back the
    // other files too.
    EXPECT_FALSE(files.Get("editor/CustomMainForm.h"));
    button->align = TAlign::none;
}

// Closed after a failed write, the dialog would throw away the texts edited in it and answer 0 as after a save.
TEST_F(FormFileTest, AFailedWriteKeepsTheSaveFormOpen) {
    CGUIEditorSaveForm* saver = OpenSaveForm();
    files.readOnly = true;
    EXPECT_EQ(saver->OnSave(), -1);
    Settle();
    EXPECT_TRUE(designer->save_form);
    files.readOnly = false;

    // The files are writable again here, so the -1 comes from the name alone: an empty one and one
    // with a space are both refused.
    for (const char* bad : {"", "C Two"}) {
        saver->class_name_edit->text.text = bad;
        EXPECT_EQ(saver->OnSave(), -1) << bad;
    }
    EXPECT_FALSE(files.Get("editor/CustomMainForm.cff"));
}

std::vector<std::string> g_logLines;

void RecordLogLine(const char* format, ...) {
    va_list args;
    va_start(args, format);
    char line[512];
    // vsnprintf ends the text within the buffer, so a line over 511 characters is cut.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    g_logLines.emplace_back(line);
}

// A file that fails keeps its old content and is named in the log and over the save form; the other files are still
// written, and the form stays open with its texts.
TEST_F(FormFileTest, AFileThatFailsIsToldAndTheOthersAreStillWritten) {
    // The order here is also that of the written flags in the cases and of the expected failure
    // lines.
    const char* const paths[] = {"editor/CustomMainForm.cff", "editor/CustomMainForm.h", "editor/CustomMainForm.cpp"};
    CGUIEditorSaveForm* saver = OpenSaveForm();
    // Showing the text page builds the form text, whose size is needed for the last case.
    saver->OnPageSelected(saver->text_page.Get());
    const int formFileSize = static_cast<int>(saver->form_text_editor->text.text.View().size());
    // Each case sets one obstacle: a locked header, read-only files, or too little room. In the
    // last, the form text fits and leaves 10 bytes, too few for the header or the source, so those
    // two fail in writing, not in opening.
    const struct {
        bool readOnly;
        const char* lockedName;
        int freeBytes;
        std::vector<std::string> failures;
        bool written[3];
    } cases[] = {
        {false,
         "editor/CustomMainForm.h",
         INT_MAX,
         {"Failure to open file editor\\CustomMainForm.h for \".h\" header file writing"},
         {true, false, true}},
        {true,
         "",
         INT_MAX,
         {"Failure to open file editor\\CustomMainForm.cff for \".cff\" script file writing",
          "Failure to open file editor\\CustomMainForm.h for \".h\" header file writing",
          "Failure to open file editor\\CustomMainForm.cpp for \".cpp\" file writing"},
         {false, false, false}},
        {false,
         "",
         formFileSize + 10,
         {"Failure to write file editor\\CustomMainForm.h", "Failure to write file editor\\CustomMainForm.cpp"},
         {true, false, false}},
    };
    GetToolkitStartupInfo()->pfnLogPrint = &RecordLogLine;
    for (const auto& [readOnly, lockedName, freeBytes, expected, written] : cases) {
        // The first failure line names the case, so each case needs at least one; front() of an
        // empty list is undefined.
        const std::string label = expected.front();
        for (const char* path : paths) files.Put(path, "old");
        files.readOnly = readOnly;
        files.lockedName = lockedName;
        files.freeBytes = freeBytes;
        g_logLines.clear();
        EXPECT_EQ(saver->OnSave(), -1) << label;
        files.readOnly = false;
        files.lockedName.clear();
        files.freeBytes = INT_MAX;
        Settle();

        std::vector<std::string> failures;
        std::ranges::copy_if(g_logLines, std::back_inserter(failures),
                             [](const std::string& line) { return line.starts_with("Fail"); });
        EXPECT_EQ(failures, expected) << label;
        for (int file = 0; file < 3; ++file) {
            EXPECT_EQ(files.Get(paths[file]) != "old", written[file]) << label << ", " << paths[file];
            EXPECT_FALSE(files.Get(std::string(paths[file]) + ".new")) << label << ", " << paths[file];
        }
        EXPECT_TRUE(designer->save_form) << label;
        // The boxes are gathered before being destroyed, so the children are not changed while
        // they are walked. Each failure has a box of its own, and removing them lets the next case
        // count from zero.
        std::vector<CMessageBox*> boxes;
        for (CMessageBox* box : saver->ChildrenOf<CMessageBox>()) boxes.push_back(box);
        EXPECT_EQ(boxes.size(), expected.size()) << label;
        for (CMessageBox* box : boxes) DestroyControl(box);
        Settle();
    }
    GetToolkitStartupInfo()->pfnLogPrint = nullptr;

    EXPECT_EQ(saver->OnSave(), 0);
    for (const char* path : paths) EXPECT_NE(files.Get(path), "old") << path;
}

// A handler of the form itself is registered by a plain call, one of a child through its member
// pointer, here m_pButton1. An event the control does not have leaves its handler out of the
// source.
TEST_F(FormFileTest, TheClassRegistersTheFormsOwnHandlersOnItself) {
    Bind(form, "OnMouseClick", "OnFormClick");
    Bind(button, "OnNoSuchEvent", "Ignored");
    CGUIEditorSaveForm* saver = OpenSaveForm();
    saver->GenerateSource();
    saver->GenerateHeader();
    const std::string source(saver->source_editor->text.text.View());
    EXPECT_THAT(source, HasSubstr("\tm_pButton1->RegisterExternalHandler( EV_THIS_CONTROL_MOUSE_CLICK, "
                                  "(PFN_MOUSE_EVENT)(PFN_MOUSE_EVENT)Button1OnMouseClick, this );\r\n"));
    EXPECT_THAT(source, HasSubstr("\tRegisterExternalHandler( EV_THIS_CONTROL_MOUSE_CLICK, "
                                  "(PFN_MOUSE_EVENT)(PFN_MOUSE_EVENT)OnFormClick, this );\r\n"));
    EXPECT_THAT(source, HasSubstr("int CCustomMainForm::OnFormClick( CMouseEvent * pEvent )\r\n{\r\n\r\n}"));
    EXPECT_THAT(source, Not(HasSubstr("Ignored")));
    const std::string header(saver->header_editor->text.text.View());
    EXPECT_THAT(header, HasSubstr("\tint OnFormClick( CMouseEvent * pEvent );\r\n"));
    EXPECT_THAT(header, testing::EndsWith("#endif // ! _CCUSTOMMAINFORM_H_INCLUDED_"));
}

// Holds copies, so a report can be checked after the handler's arguments are gone.
struct ReportedError {
    std::string category;
    std::string message;
    std::string file;
};
std::vector<ReportedError> g_reported;

void RecordError(const char* category, const char* message, const char* file, int) {
    g_reported.push_back({category, message, file});
}

/// Generates the header, whose walk of the event map reports once, and the source, which walks it twice.
void ExpectEachWalkToReport(CGUIEditorSaveForm& saver, const std::string& expected) {
    // Installs the recorder and keeps the handler that was there, which is put back at the end.
    // The checks between are EXPECT, since a failing ASSERT would return before that.
    const ErrorHandler previous = std::exchange(GetErrorHooks().pfnRuntimeErrorHandler, &RecordError);
    for (const auto& [generate, reports] :
         {std::pair{&CGUIEditorSaveForm::GenerateHeader, 1}, {&CGUIEditorSaveForm::GenerateSource, 2}}) {
        g_reported.clear();
        (saver.*generate)();
        EXPECT_EQ(g_reported.size(), static_cast<size_t>(reports));
        for (const ReportedError& reported : g_reported) {
            EXPECT_EQ(reported.category, "D_ERROR");
            EXPECT_EQ(reported.message, expected);
            EXPECT_THAT(reported.file, HasSubstr("Quib/GUIEditor/GUIEditorSaveForm"));
        }
    }
    GetErrorHooks().pfnRuntimeErrorHandler = previous;
}

// Every walk of the event map reports a descriptor whose object has gone: once for the header, twice for the source.
TEST_F(FormFileTest, ADescriptorOfAGoneObjectIsReportedByEveryWalk) {
    CBaseControl* stranger = Design("CButton", {20, 80}, {80, 24}, form);
    CGUIEditorSaveForm* saver = OpenSaveForm();
    // Taken off the save form's list before it is destroyed, so the walk cannot reach the freed
    // object through the list and finds its descriptor unknown.
    saver->objects.Remove(stranger);
    // Converted while the object is alive; later only the address is used, as the descriptor's
    // object and in the expected message.
    CObjWithProps* const gone = stranger;
    DestroyControl(stranger);
    Settle();
    // Emptying the map gives the new descriptor index 0, the number the message shows.
    designer->GetEventMap()->RemoveAll();
    designer->GetEventMap()->FindEventHandler(gone, "OnMouseClick", true)->handler_name = "GoneOnMouseClick";
    const std::string expected = Format(
        "Internal Error\nEvent handler descriptor [0]\r\nhas invalid object %p, that not found in selection.\r\n"
        "Continue will skip handlerd",
        static_cast<const void*>(gone));

    ExpectEachWalkToReport(*saver, expected);
    // The header goes from the comment line straight to OBJ_WITH_PROPS_DECL, so the skipped
    // descriptor declared no handler.
    EXPECT_THAT(std::string(saver->header_editor->text.text.View()),
                HasSubstr("\t// \xCE\xE1\xF0\xE0\xE1\xEE\xF2\xF7\xE8\xEA\xE8 \xF1\xEE\xE1\xFB\xF2\xE8\xE9\r\n"
                          "\r\n\tOBJ_WITH_PROPS_DECL"));
    EXPECT_THAT(std::string(saver->source_editor->text.text.View()), Not(HasSubstr("GoneOnMouseClick")));
}

// A descriptor whose object the registry does not know, while the save form still lists it, is taken for one of a
// destroyed object. The button stays alive, and only the registry forgets it for the walks, so nothing freed is read.
TEST_F(FormFileTest, ADescriptorOfAListedObjectThatTheRegistryDoesNotKnowIsReportedAsDestroyed) {
    CBaseControl* button = Design("CButton", {20, 80}, {80, 24}, form);
    CGUIEditorSaveForm* saver = OpenSaveForm();
    // The list decides the message: an object missing from it is reported as not found in the
    // selection, a listed one that the registry lacks as destroyed.
    ASSERT_TRUE(saver->objects.Contains(button));
    designer->GetEventMap()->RemoveAll();
    designer->GetEventMap()->FindEventHandler(button, "OnMouseClick", true)->handler_name = "ButtonOnMouseClick";
    const std::string expected = Format(
        "Internal Error\nEvent handler descriptor [0]\r\nis invalid object %p, that was destroyed...\r\n"
        "Continue will skip handlerd",
        static_cast<const void*>(static_cast<CObjWithProps*>(button)));

    CObjectManager& registry = *g_toolkit.pObjectManager;
    const TObjectEntry* entry = registry.FindObject(button);
    ASSERT_NE(entry, nullptr);
    // Copied before removal, because the class and key are needed to register the button again
    // once the walks are done, and the entry itself may no longer be valid then.
    const TObjectEntry kept = *entry;
    registry.RemoveEntry(entry);
    ExpectEachWalkToReport(*saver, expected);
    registry.Add(button, kept.class_info, kept.key);
    EXPECT_THAT(std::string(saver->source_editor->text.text.View()), Not(HasSubstr("ButtonOnMouseClick")));
}

// The user's emptied form text is saved as it is while its page is shown; the text is built anew only when its page
// is shown again.
TEST_F(FormFileTest, AnEmptiedFormTextIsRebuiltOnlyWhenItsPageIsShownAnew) {
    // The first pass saves with the text page in front and writes the empty text; the second
    // leaves that page first, and the save builds the text anew. Each pass needs its own save
    // form, since a successful save closes it.
    for (const bool isTextPageShown : {true, false}) {
        CGUIEditorSaveForm* saver = OpenSaveForm();
        saver->page_control->SetActivePage(saver->text_page.Get());
        Settle();
        EXPECT_THAT(std::string(saver->form_text_editor->text.text.View()), HasSubstr("construct_object \"CButton\""));
        saver->form_text_editor->text.text.Clear();
        if (!isTextPageShown) saver->page_control->SetActivePage(saver->general_page.Get());
        Settle();
        EXPECT_EQ(saver->OnSave(), 0);
        Settle();
        // "missing" tells a file that was never written from one written empty, which the first
        // pass expects.
        const std::string written = files.Get("editor/CustomMainForm.cff").value_or("missing");
        if (isTextPageShown) {
            EXPECT_EQ(written, "");
        } else {
            EXPECT_THAT(written, HasSubstr("construct_object \"CButton\""));
        }
    }
}

// The path is cut at its first dot only where no folder follows it, so a folder with a dot keeps ".cff" in the names
// of the header and the source, and the source takes its extension from the header's path when that is written.
TEST_F(FormFileTest, ADotInTheFoldersNameKeepsTheFormExtensionInTheOtherNames) {
    // The first dot of "my.forms/CustomMainForm.cff" has a slash after it, so nothing is cut: ".h"
    // is added to the whole path and ".cpp" to that. In "forms/CustomMainForm.cff" the text before
    // the dot is kept. A closing slash in the folder is not doubled, and an empty folder adds
    // none.
    const struct {
        const char* folder;
        bool withHeader;
        std::vector<std::string> written;
    } cases[] = {
        {"my.forms",
         true,
         {"my.forms/CustomMainForm.cff", "my.forms/CustomMainForm.cff.h", "my.forms/CustomMainForm.cff.h.cpp"}},
        {"my.forms", false, {"my.forms/CustomMainForm.cff", "my.forms/CustomMainForm.cff.cpp"}},
        {"forms/", true, {"forms/CustomMainForm.cff", "forms/CustomMainForm.h", "forms/CustomMainForm.cpp"}},
        {"", true, {"CustomMainForm.cff", "CustomMainForm.h", "CustomMainForm.cpp"}},
    };
    for (const auto& [folder, withHeader, written] : cases) {
        CGUIEditorSaveForm* saver = OpenSaveForm();
        saver->folder_browser->current_dir = folder;
        // Without a header path to build on, the source name comes from the form file's path,
        // giving CustomMainForm.cff.cpp, a name the first case does not write.
        if (!withHeader) saver->header_box->SetCheckState(TCheckBoxState::unchecked);
        EXPECT_EQ(saver->OnSave(), 0) << folder;
        Settle();
        for (const std::string& path : written) EXPECT_TRUE(files.Get(path)) << path;
    }
}

}  // namespace
