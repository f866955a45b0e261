#pragma once

#include <string>

#include "Quib/GUIEditor/GUIEditor.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/ToolkitDesktop.h"

/// The form designer on the test desktop, open and in design mode, with its options form among the files. The folder
/// browsers list the disk, so the working folder is an empty one with the folder "editor".
class DesignerTest : public DeskTopTest {
protected:
    DesignerTest();
    ~DesignerTest() override;

    /// As the palette would make it, on the designer or in `parent`.
    CBaseControl* Design(const char* className, TPoint2D pos, TPoint2D size, CBaseControl* parent = nullptr);
    /// Presses the class's button on the palette.
    void ChooseClass(const char* className);
    /// An object block of a form file.
    static std::string Block(const char* className, int index, int parentIndex, const std::string& lines);
    /// The six controls that the options form looks for, the step edit of the given class.
    static std::string OptionsFormText(const char* stepEditClass);
    /// Without the parts that its class made.
    static ControlList DesignedChildrenOf(const CBaseControl* control);
    /// The clipboard's text.
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    TemporaryFolder folder;
    CGUIEditorMainForm* designer = nullptr;
};
