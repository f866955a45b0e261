#include <gmock/gmock.h>

#include <string_view>
#include <unordered_map>

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ClassInfo.h"
#include "Quib/PropSystem/TypesList.h"
#include "tests/support/ToolkitControls.h"

namespace {

using LibraryTypes = ControlTest;

// The library's classes with their parents, and its two value types, in the order in which start-up registers them.
TEST_F(LibraryTypes, AreEveryClassWithItsParentInTheirOrder) {
    struct Entry {
        const char* name;
        const char* parent;  ///< empty for the root and the value types
    };
    const Entry entries[] = {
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
    const CTypesList& types = *g_toolkit.typesList;
    std::unordered_map<std::string_view, int> position;
    for (int i = 0; i < types.GetCount(); ++i) position.emplace(types.GetType(i)->GetName().c_str(), i);
    int previous = -1;
    for (const auto& [name, parent] : entries) {
        ASSERT_TRUE(position.contains(name)) << name;
        EXPECT_GT(position.at(name), previous) << name;
        previous = position.at(name);
        if (*parent == '\0') continue;
        const CClassInfo* info = types.FindClassInfo(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_STREQ(info->GetParentName(), parent) << name;
    }
}

}  // namespace
