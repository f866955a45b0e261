#include <clocale>
#include <string>

#include "platform/Environment.h"
#include "tests/support/RegisteredClasses.h"
#include "tests/support/ToolkitControls.h"

namespace {

using LibraryTypes = ControlTest;

// The library's classes with their parents, and its two value types, in the order in which start-up registers them.
TEST_F(LibraryTypes, AreEveryClassWithItsParentInTheirOrder) {
    const RegisteredClass classes[] = {
        {"CObjWithProps", ""},
        {"CBaseControl", "CObjWithProps"},
        {"CButton", "CBaseControl"},
        {"CImageButton", "CButton"},
        {"CSystemButton", "CImageButton"},
        {"CLabel", "CBaseControl"},
        {"CScrollButton", "CImageButton"},
        {"CScrollBar", "CBaseControl"},
        {"CCheckBox", "CBaseControl"},
        {"CRadioButton", "CCheckBox"},
        {"CScrolledControl", "CBaseControl"},
        {"CPopUpWindow", "CScrolledControl"},
        {"CMenuItem", "CBaseControl"},
        {"CPopUpMenu", "CPopUpWindow"},
        {"CMenu", "CPopUpMenu"},
        {"CPanel", "CScrolledControl"},
        {"CEdit", "CBaseControl"},
        {"CAdvEdit", "CScrolledControl"},
        {"CSpinPopUpWindow", "CPopUpWindow"},
        {"CSpinEdit", "CEdit"},
        {"CComboBoxPopUpWindowItem", "CBaseControl"},
        {"CComboBox", "CEdit"},
        {"CStatusBar", "CBaseControl"},
        {"CHeaderItem", "CBaseControl"},
        {"CHeader", "CBaseControl"},
        {"CPageControlPage", "CBaseControl"},
        {"CPageControlHeaderItem", "CHeaderItem"},
        {"CPageControl", "CBaseControl"},
        {"CListItem", "CBaseControl"},
        {"CListBox", "CBaseControl"},
        {"CSplitter", "CBaseControl"},
        {"CSystemMenuButton", "CImageButton"},
        {"CSystemMenu", "CPopUpMenu"},
        {"CBaseForm", "CScrolledControl"},
        {"CMainForm", "CBaseForm"},
        {"CEditorForm", "CMainForm"},
        {"CHintWindow", "CBaseControl"},
        {"CFlatButton", "CImageButton"},
        {"CToolBarToolButton", "CFlatButton"},
        {"CToolBar", "CBaseControl"},
        {"CControlToolBarButton", "CToolBarToolButton"},
        {"CControlToolBar", "CBaseControl"},
        {"CGUIEditorObjectInspectorForm", "CBaseForm"},
        {"CGUIEditorSaveForm", "CBaseForm"},
        {"CGUIEditorMainForm", "CEditorForm"},
        {"CGameEditorMainForm", "CMainForm"},
        {"CDeskTop", "CMainForm"},
        {"CImage", ""},
        {"CQuibFont", ""},
        {"CTreeNodeDrawObject", "CBaseControl"},
        {"CTreeNode", "CBaseControl"},
        {"CTreeView", "CBaseControl"},
        {"CObjectInspectorForm", "CBaseForm"},
        {"CDesignPopUp", "CPopUpMenu"},
        {"CPropsTreeView", "CTreeView"},
        {"CEventsTreeView", "CTreeView"},
        {"CEventsListBox", "CListBox"},
        {"CFileMaskComboBox", "CComboBox"},
        {"CSelectDirFileItem", "CListItem"},
        {"CSelectDir", "CListBox"},
        {"CBaseDialog", "CBaseForm"},
        {"CMessageBox", "CBaseDialog"},
        {"COpenFileDialog", "CBaseDialog"},
        {"COpenImageDialog", "COpenFileDialog"},
        {"CGUIEditorOptionsForm", "CBaseDialog"},
        {"CHerrarhyTreeView", "CTreeView"},
        {"CFormInfoMenuItem", "CMenuItem"},
        {"CUncknownVarEditorControl", "CBaseControl"},
        {"CEditEditorControl", "CUncknownVarEditorControl"},
        {"CIntVarEditorControl", "CUncknownVarEditorControl"},
        {"CSpinEdit64", "CSpinEdit"},
        {"CDoubleSpinEdit", "CSpinEdit"},
        {"CColorDialogPopUp", "CPopUpWindow"},
        {"CColorValueSetup", "CBaseControl"},
        {"CColorSelectDialog", "CBaseForm"},
        {"CColorVarEditorControl", "CEditEditorControl"},
        {"CFloatVarEditorControl", "CEditEditorControl"},
        {"CComboBoxVarEditorControl", "CUncknownVarEditorControl"},
        {"CComboBoxPopUpWindow", "CPopUpWindow"},
        {"CEnumVarEditorControl", "CComboBoxVarEditorControl"},
        {"CStringEditorControl", "CEditEditorControl"},
        {"CFileNameVarEditorControl", "CStringEditorControl"},
        {"CSetVarEditorControl", "CComboBoxVarEditorControl"},
        {"CImageEditorControl", "CEditEditorControl"},
        {"CImagePopUp", "CPopUpWindow"},
        {"CBoolVarEditorControl", "CUncknownVarEditorControl"},
        {"CRollUpControl", "CBaseControl"},
        {"CTrackBar", "CScrollBar"},
        {"CCSysObjInspForm", "CBaseForm"},
    };
    ExpectRegisteredInOrder(classes);
}

/// The process collates in the C runtime's own order, and its environment names another locale, before the toolkit
/// starts.
struct PlainCollation {
    static constexpr const char* kUsersLocale = "C.UTF-8";

    PlainCollation() {
        std::setlocale(LC_COLLATE, "C");
        platform::WriteEnvironment("LC_ALL", nullptr);
        platform::WriteEnvironment("LC_COLLATE", kUsersLocale);
    }
    ~PlainCollation() { std::setlocale(LC_COLLATE, "C"); }
};

class StartUpCollation : public PlainCollation, public ControlTest {};

TEST_F(StartUpCollation, FollowsTheUsersCodePage) {
    const std::string collation = std::setlocale(LC_COLLATE, nullptr);
#ifdef _WIN32
    EXPECT_NE(collation, "C");  // but the locale of the system's ANSI code page
#else
    EXPECT_EQ(collation, kUsersLocale);
#endif
}

}  // namespace
