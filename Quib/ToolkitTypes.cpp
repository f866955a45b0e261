// Everything that the toolkit registers, in its order.

#include "Quib/Controls/AdvEdit.h"
#include "Quib/Controls/BaseControl.h"
#include "Quib/Controls/CheckBox.h"
#include "Quib/Controls/ComboBox.h"
#include "Quib/Controls/FileMaskComboBox.h"
#include "Quib/Controls/HintWindow.h"
#include "Quib/Controls/Label.h"
#include "Quib/Controls/ListBox.h"
#include "Quib/Controls/Menu.h"
#include "Quib/Controls/PageControl.h"
#include "Quib/Controls/Panel.h"
#include "Quib/Controls/RollUpControl.h"
#include "Quib/Controls/ScrollBar.h"
#include "Quib/Controls/SelectDir.h"
#include "Quib/Controls/Splitter.h"
#include "Quib/Controls/StatusBar.h"
#include "Quib/Controls/ToolBar.h"
#include "Quib/Controls/TrackBar.h"
#include "Quib/Controls/TreeView.h"
#include "Quib/DeskTop/DeskTop.h"
#include "Quib/DeskTop/FormInfoMenuItem.h"
#include "Quib/Dialogs/MessageBox.h"
#include "Quib/Dialogs/OpenImageDialog.h"
#include "Quib/Forms/ObjectInspectorForm.h"
#include "Quib/Forms/SystemMenu.h"
#include "Quib/GUIEditor/ControlToolBar.h"
#include "Quib/GUIEditor/DesignPopUp.h"
#include "Quib/GUIEditor/GUIEditor.h"
#include "Quib/GUIEditor/GUIEditorObjectInspector.h"
#include "Quib/GUIEditor/GUIEditorOptions.h"
#include "Quib/GUIEditor/GUIEditorSaveForm.h"
#include "Quib/GUIEditor/GameEditor.h"
#include "Quib/GUIEditor/SysObjInsp.h"
#include "Quib/GUIManager.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/Image.h"
#include "Quib/VisualDataEditors/BoolVarEditorControl.h"
#include "Quib/VisualDataEditors/ColorDialogPopUp.h"
#include "Quib/VisualDataEditors/ColorSelectDialog.h"
#include "Quib/VisualDataEditors/ColorVarEditorControl.h"
#include "Quib/VisualDataEditors/EnumEditorControl.h"
#include "Quib/VisualDataEditors/EventsListBox.h"
#include "Quib/VisualDataEditors/EventsTreeView.h"
#include "Quib/VisualDataEditors/FileNameVarEditorControl.h"
#include "Quib/VisualDataEditors/HierarhiTreeView.h"
#include "Quib/VisualDataEditors/ImageEditorControl.h"
#include "Quib/VisualDataEditors/IntVarEditorControl.h"
#include "Quib/VisualDataEditors/PropsTreeView.h"
#include "Quib/VisualDataEditors/SetVarEditorControl.h"
#include "platform/Environment.h"

namespace {

// Registers the plain value types that have no registration function of their own: enumerations,
// flag sets and small structures. It is the third entry of kRegistrations, after the point and the
// rectangle and before CObjWithProps, so these names exist by the time the control classes
// register. A value type that a control's properties refer to belongs here or in an earlier entry,
// not after the controls.
void RegisterValueTypes() {
    // One enumeration serves both axes of TStdAlign, so every name can be given to either, though
    // not every name has an effect on both. In text placement, for example, a horizontal value of
    // top or client leaves the text at the caller's shift, just as left does. For a rectangle from
    // x = 10 to 110 and a text 40 wide with no shift, center starts it at 40 and right at 70.
    RegisterEnum<TAlign>("TAlign", {
                                       {"none", TAlign::none},
                                       {"top", TAlign::top},
                                       {"left", TAlign::left},
                                       {"bottom", TAlign::bottom},
                                       {"right", TAlign::right},
                                       {"client", TAlign::client},
                                       {"center", TAlign::center},
                                       {"absolute_center", TAlign::absolute_center},
                                   });
    RegisterPlainStruct<TScale2D>("TScale2D").Property("x", &TScale2D::x).Property("y", &TScale2D::y);
    // The template argument is the type of a single flag, while the registered name is that of the
    // whole set. Unlike the values of an enumeration, these can be combined, such as keep_aspect
    // together with scale_if_larger.
    RegisterSet<StdAlignFlag>("TStdAlignFlags", {
                                                    {"keep_aspect", StdAlignFlag::keep_aspect},
                                                    {"scale_if_larger", StdAlignFlag::scale_if_larger},
                                                    {"scale_if_smaller", StdAlignFlag::scale_if_smaller},
                                                });
    // The first two properties pass only the member, but flags also names its type. That string
    // has to match the name given to RegisterSet just above, and a mismatch would not stop the
    // build. Keeping the set before the structure means the name is already registered when it is
    // referred to.
    RegisterPlainStruct<TStdAlign>("TStdAlign")
        .Property("horz", &TStdAlign::horz)
        .Property("vert", &TStdAlign::vert)
        .Property("flags", &TStdAlign::flags, "TStdAlignFlags");
    // Only a name and a size in bytes are registered, so the single bits have no names here,
    // unlike the flags of the sets around it. Taking the size from the type keeps the two in step
    // if the type is ever widened.
    RegisterIntType("TDrawBorderFlags", sizeof(TDrawBorderFlags));
    // The strings are separate from the enumerators. Renaming an enumerator in C++ leaves the
    // registered text as it was, and correcting the spelling of a string, such as send_to_childs,
    // changes the name under which the flag is known to the property system.
    RegisterSet<ProcessEventFlag>("TProcessEventFlags",
                                  {
                                      {"dont_remove", ProcessEventFlag::dont_remove},
                                      {"send_to_parent", ProcessEventFlag::send_to_parent},
                                      {"interrupt_if_handled", ProcessEventFlag::interrupt_if_handled},
                                      {"send_to_childs", ProcessEventFlag::send_to_childs},
                                      {"send_to_forms_only", ProcessEventFlag::send_to_forms_only},
                                      {"unsafe_sender", ProcessEventFlag::unsafe_sender},
                                  });
    // This is an enumeration and not a set, so a property holds exactly one pointer, and none is a
    // value of its own instead of an empty combination. An enumerator added to the type without a
    // row here has no registered name.
    RegisterEnum<TMousePointerID>("TMousePointerID", {
                                                         {"none", TMousePointerID::none},
                                                         {"def_arrow", TMousePointerID::def_arrow},
                                                         {"hor_size", TMousePointerID::hor_size},
                                                         {"vert_size", TMousePointerID::vert_size},
                                                         {"tl_br_size", TMousePointerID::tl_br_size},
                                                         {"tr_bl_size", TMousePointerID::tr_bl_size},
                                                         {"move", TMousePointerID::move},
                                                         {"def_hand", TMousePointerID::def_hand},
                                                         {"horz_split", TMousePointerID::horz_split},
                                                         {"vert_split", TMousePointerID::vert_split},
                                                         {"wait", TMousePointerID::wait},
                                                         {"system_busy", TMousePointerID::system_busy},
                                                     });
}

// clang-format off
/// A class follows its parent. The order shows in the designer's palette and in the object browser.
constexpr void (*kRegistrations[])() = {
    TPoint2D::Register,
    TRect2D::Register,
    RegisterValueTypes,
    CObjWithProps::Register,
    CBaseControl::Register,
    CButton::Register,
    CImageButton::Register,
    CSystemButton::Register,
    CLabel::Register,
    CScrollButton::Register,
    CScrollBar::Register,
    CCheckBox::Register,
    CRadioButton::Register,
    CScrolledControl::Register,
    CPopUpWindow::Register,
    CMenuItem::Register,
    CPopUpMenu::Register,
    CMenu::Register,
    CPanel::Register,
    CEdit::Register,
    CAdvEdit::Register,
    CSpinPopUpWindow::Register,
    CSpinEdit::Register,
    CComboBoxPopUpWindowItem::Register,
    CComboBox::Register,
    CStatusBar::Register,
    CHeaderItem::Register,
    CHeader::Register,
    CPageControlPage::Register,
    CPageControlHeaderItem::Register,
    CPageControl::Register,
    CListItem::Register,
    CListBox::Register,
    CSplitter::Register,
    CSystemMenuButton::Register,
    CSystemMenu::Register,
    CBaseForm::Register,
    CMainForm::Register,
    CEditorForm::Register,
    CHintWindow::Register,
    CFlatButton::Register,
    CToolBarToolButton::Register,
    CToolBar::Register,
    CControlToolBarButton::Register,
    CControlToolBar::Register,
    CGUIEditorObjectInspectorForm::Register,
    CGUIEditorSaveForm::Register,
    CGUIEditorMainForm::Register,
    CGameEditorMainForm::Register,
    CDeskTop::Register,
    CImage::RegisterType,
    CQuibFont::RegisterType,
    CTreeNodeDrawObject::Register,
    CTreeNode::Register,
    CTreeView::Register,
    CObjectInspectorForm::Register,
    CDesignPopUp::Register,
    CPropsTreeView::Register,
    CEventsTreeView::Register,
    CEventsListBox::Register,
    CFileMaskComboBox::Register,
    CSelectDirFileItem::Register,
    CSelectDir::Register,
    CBaseDialog::Register,
    CMessageBox::Register,
    COpenFileDialog::Register,
    COpenImageDialog::Register,
    CGUIEditorOptionsForm::Register,
    CHerrarhyTreeView::Register,
    CFormInfoMenuItem::Register,
    CUncknownVarEditorControl::Register,
    CEditEditorControl::Register,
    CIntVarEditorControl::Register,
    CSpinEdit64::Register,
    CDoubleSpinEdit::Register,
    CColorDialogPopUp::Register,
    CColorValueSetup::Register,
    CColorSelectDialog::Register,
    CColorVarEditorControl::Register,
    CFloatVarEditorControl::Register,
    CComboBoxVarEditorControl::Register,
    CComboBoxPopUpWindow::Register,
    CEnumVarEditorControl::Register,
    CStringEditorControl::Register,
    CFileNameVarEditorControl::Register,
    CSetVarEditorControl::Register,
    CImageEditorControl::Register,
    CImagePopUp::Register,
    CBoolVarEditorControl::Register,
    CRollUpControl::Register,
    CTrackBar::Register,
    CCSysObjInspForm::Register,
};
// clang-format on

}  // namespace

// Types are registered by walking an explicit table, not by static objects spread over the source
// files, whose order of construction across files the language leaves open. The table's position
// alone therefore decides what is registered before what. To add a type, include its header and
// put its function after that of its parent; the array takes its length from the list. Nothing
// here remembers an earlier call, so a second one would run the whole table again.
void RegisterToolkitTypes() {
    // The entries take no arguments and return nothing, so a registration has no result that could
    // stop the loop. One that threw would leave the later types unregistered and skip the call
    // below.
    for (const auto registration : kRegistrations) registration();
    // This comes after the loop, so the registrations run before it takes effect. Moving it up
    // would change the conditions under which they run.
    platform::UseCodePageCollation();
}
