/*
 * Opens the form designer on the test desktop and gives the tests short ways to create controls,
 * press palette buttons and use the clipboard. The constructor puts the options form in place,
 * opens the designer and lets it settle; the destructor resets the global modes. Form files are
 * put together as text from numbered blocks.
 */
#include "tests/Quib/GUIEditor/DesignerFixture.h"

#include <filesystem>

#include "Quib/Controls/PageControl.h"
#include "Quib/GUIEditor/ControlToolBar.h"
#include "Quib/GUIShared/Clipboard.h"
#include "Quib/GUIShared/Toolkit.h"

// `lines` goes in unchanged before the parent index, so each of its lines has to bring its own tab
// and "\r\n".
std::string DesignerTest::Block(const char* className, int index, int parentIndex, const std::string& lines) {
    return Format(
        "construct_object \"%s\"\r\nobject_ptr 0x00000001\r\nobject_index %d\r\n{\r\n%s\tparent_index %d\r\n}\r\n\r\n",
        className, index, lines, parentIndex);
}

std::string DesignerTest::OptionsFormText(const char* stepEditClass) {
    // A block names its parent by that parent's number, and -1 marks the root. The buttons 2 and 3
    // thus belong to "pBottom", block 1, and the rest to the dialog, block 0.
    return "Object CGUIEditorOptionsForm\r\nParent CBaseDialog\r\n" + Block("CBaseDialog", 0, -1, "") +
           Block("CBaseControl", 1, 0, "\tids \"pBottom\"\r\n") + Block("CButton", 2, 1, "\tids \"btOk\"\r\n") +
           Block("CButton", 3, 1, "\tids \"btCancel\"\r\n") + Block("CCheckBox", 4, 0, "\tids \"CheckBox1\"\r\n") +
           Block("CCheckBox", 5, 0, "\tids \"CheckBox2\"\r\n") + Block(stepEditClass, 6, 0, "\tids \"Edit1\"\r\n");
}

DesignerTest::DesignerTest() {
    files.Put("editor/CGUIEditorOptionsForm.cff", OptionsFormText("CEdit"));
    files.PutFolder("editor");
    std::filesystem::create_directory("editor");
    SetClipboard("");
    desktop->ToggleGUIEditor(nullptr);
    designer = dynamic_cast<CGUIEditorMainForm*>(desktop->gui_editor.Get());
    Settle();
}

DesignerTest::~DesignerTest() {
    // Both are globals that outlive the fixture, and a mode or step left behind would change the
    // results of the next test.
    g_GUIModeFlags = {};
    GridStep = 5;
}

CBaseControl* DesignerTest::Design(const char* className, TPoint2D pos, TPoint2D size, CBaseControl* parent) {
    CBaseControl* holder = parent ? parent : designer;
    // The count tells whether a control was really added. Without the comparison a refused class
    // would return an older child, which would then be moved and resized.
    const int before = holder->children.Count();
    designer->CreateDesignedControl(className, holder, {});
    CBaseControl* control = holder->children.Count() > before ? holder->children.Last() : nullptr;
    if (control) {
        control->SetPos(pos.x, pos.y);
        control->SetSize(size.x, size.y);
    }
    Settle();
    return control;
}

void DesignerTest::ChooseClass(const char* className) {
    CControlToolBar* palette = designer->tool_bar;
    for (CPageControlPage* page : palette->class_pages->ChildrenOf<CPageControlPage>()) {
        for (CControlToolBarButton* button : page->ChildrenOf<CControlToolBarButton>()) {
            if (button->text.text != className) continue;
            // The button's page has to be shown and laid out before the pointer can hit the
            // button.
            palette->class_pages->SetActivePage(page);
            Settle();
            MoveTo(button);
            Press();
            Release();
            Settle();
            return;
        }
    }
    ADD_FAILURE() << className << " is not on the palette";
}

std::string DesignerTest::Clipboard() {
    TSmartStr text;
    g_toolkit.pClipboard->GetText(text);
    return std::string(text.View());
}

void DesignerTest::SetClipboard(const std::string& text) {
    if (text.empty()) {
        g_toolkit.pClipboard->Empty();
    } else {
        g_toolkit.pClipboard->SetText(TSmartStr(text));
    }
}

ControlList DesignerTest::DesignedChildrenOf(const CBaseControl* control) {
    ControlList designed;
    // Keeps the order of the children, by which the tests pick controls by index.
    for (CBaseControl* child : control->children) {
        if (!child->Can(Ability::part_of_another | Ability::system_control)) designed.Add(child);
    }
    return designed;
}
