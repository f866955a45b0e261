#pragma once

#include "Quib/Forms/BaseForm.h"

class CAdvEdit;
class CButton;
class CCheckBox;
class CEdit;
class CEventHandlerDescList;
class CLabel;
class CPageControl;
class CPageControlPage;
class CSelectDir;
class CSplitter;
struct FormFileDescription;
struct GeneratedClass;

/// "Saving Edited Data": shows the class to generate for the designed form, previews the form file, header and source
/// on pages of their own, and on "Save" writes the ticked ones into the chosen folder. Closing it destroys it.
///
/// The event map is the designer's; the objects are the designed control and its descendants, which it does not own.
class CGUIEditorSaveForm : public CBaseForm {
    OBJ_WITH_PROPS_DECL(CGUIEditorSaveForm);

    CGUIEditorSaveForm();
    int InitInstance() override;

    void Setup(const ControlList& objects, CEventHandlerDescList* events, const char* className);
    void FindRootObject();

    /// 0 after a save; -1 when it refuses or a file fails, and the form stays open.
    int OnSave();
    int OnCancel();
    void OnPageSelected(CBaseControl* page);

    void WriteFormText();
    void GenerateHeader();
    void GenerateSource();

    WeakRef<CPageControl> page_control;
    WeakRef<CBaseControl> bottom_panel;
    WeakRef<CButton> save_button;
    WeakRef<CButton> cancel_button;
    WeakRef<CPageControlPage> general_page;
    WeakRef<CLabel> objects_count_label;
    WeakRef<CEdit> objects_count_edit;
    WeakRef<CLabel> class_name_label;
    WeakRef<CEdit> class_name_edit;
    WeakRef<CLabel> parent_label;
    WeakRef<CEdit> parent_edit;
    WeakRef<CCheckBox> form_file_box;
    WeakRef<CCheckBox> header_box;
    WeakRef<CCheckBox> source_box;
    WeakRef<CSplitter> splitter;
    WeakRef<CSelectDir> folder_browser;
    WeakRef<CPageControlPage> text_page;
    WeakRef<CAdvEdit> form_text_editor;
    WeakRef<CPageControlPage> header_page;
    WeakRef<CAdvEdit> header_editor;
    WeakRef<CPageControlPage> source_page;
    WeakRef<CAdvEdit> source_editor;
    ControlList objects;
    CEventHandlerDescList* event_map = nullptr;
    WeakRef<CBaseControl> root_object;

private:
    GeneratedClass DescribeClass() const;
    /// False when a control could not write itself, and the text would lose it.
    bool DescribeFormFile(FormFileDescription& form) const;
    TSmartStr GetTargetPath() const;
    void PurgeEventMap();
    bool CheckNames() const;

    bool m_isFormTextCut = false;  ///< the form text lacks a control that failed to write itself
};

/// The path cut at its first dot, unless a folder follows that dot, with the extension appended. So a folder such as
/// "my.forms" is never cut, and the extension is added behind the whole file name: "my.forms\\X.cff" gives
/// "my.forms\\X.cff.h".
TSmartStr ReplaceFormExtension(std::string_view path, std::string_view extension);
