#pragma once

class CBaseControl;
class CControl;
class CForm;
class CFormInfoTreeNode;
class CTreeNode;
class CUIEditorControl;

/// The panel's part that keeps the Forms tree and the form chooser in step with the live forms: one row per form of
/// the form manager, and under it the groups of its fonts, transitions, controls and blocks.
class FormsTreeUpkeep {
public:
    explicit FormsTreeUpkeep(CUIEditorControl& panel) : m_panel(panel) {}
    FormsTreeUpkeep(const FormsTreeUpkeep&) = delete;
    FormsTreeUpkeep& operator=(const FormsTreeUpkeep&) = delete;

    void FillFormsTree();
    /// Makes the form row's groups, or closes those that exist and makes their rows anew.
    void BuildFormNode(CFormInfoTreeNode* row, CForm* form);
    void RebuildFormNode(CForm* form);
    /// 0 hides every form row, 1 shows it, any other mode toggles it.
    void SetFormNodesHidden(int mode);
    /// Drops the rows and chooser entries of forms that have left the form manager.
    void DropRemovedForms();

private:
    bool AddFormRow(CForm& form);

    CUIEditorControl& m_panel;
};
