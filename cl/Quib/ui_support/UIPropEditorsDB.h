#pragma once

#include <memory>

#include "Quib/PropSystem/WeakRef.h"
#include "base/AdvList.h"
#include "base/SmartStr.h"

class CBaseControl;
class CForm;
class CTreeNode;
class CUIEditorControl;
class CUncknownVarEditorControl;
class CUnknownUIPropEditorControl;

/// One editor control of the table, for the type that it stands for.
struct TUIPropEditorInfo {
    TUIPropEditorInfo() = default;
    TUIPropEditorInfo(const TUIPropEditorInfo& source) = default;
    TUIPropEditorInfo& operator=(const TUIPropEditorInfo&) = delete;
    /// Destroys each of the two editors that has no parent; one that lies over a row is left to that row's tree.
    ~TUIPropEditorInfo();

    WeakRef<CUnknownUIPropEditorControl> ui_editor;
    WeakRef<CUncknownVarEditorControl> var_editor;
    TSmartStr type_name;
};

/// The panel's editors by type name: one control per type, made once and moved from row to row. It also knows the row
/// over which the editors are open and the form whose values they change. Names match byte by byte, and the last row
/// of a name wins.
class CUIPropEditorsDB : public CAdvList<std::unique_ptr<TUIPropEditorInfo>> {
public:
    /// The eight editors of the form properties and of control names, each reporting to the panel.
    void Fill(CUIEditorControl& panel);

    void AddUIEditor(const char* typeName, CUnknownUIPropEditorControl* editor);
    void AddVarEditor(const char* typeName, CUncknownVarEditorControl* editor);
    CUnknownUIPropEditorControl* FindUIEditor(const char* typeName);
    /// Made on first demand from the toolkit's editors of the registered type; null for a name that is no type's.
    CUncknownVarEditorControl* GetVarEditor(const char* typeName);

    int IndexOfUIEditor(const CBaseControl* editor);
    int IndexOfVarEditor(const CBaseControl* editor);
    /// For an editor that is being destroyed: its row goes, without destroying it a second time.
    void RemoveUIEditor(const CBaseControl* editor);
    void RemoveVarEditor(const CBaseControl* editor);
    /// Takes the editor off its row; the editors are then open nowhere.
    void DetachUIEditor(CUnknownUIPropEditorControl* editor);
    void DetachVarEditor(CUncknownVarEditorControl* editor);

    /// Takes out the rows of editors that have died. A detached editor's end reaches no ancestor, so the panel hears
    /// of it only here; every operation of the table runs it first.
    void RemoveDeadEditors();

    /// Lends each editor for a moment to a parent with a renderer, so that it can make its pictures anew.
    void RecreateEditorImages(CUIEditorControl& panel);

    WeakRef<CTreeNode> edited_node;
    CForm* edited_form = nullptr;

private:
    template <class Editor>
    using EditorField = WeakRef<Editor> TUIPropEditorInfo::*;

    template <class Editor>
    int IndexOfEditor(EditorField<Editor> field, const CBaseControl* editor);
    template <class Editor>
    void RemoveEditor(EditorField<Editor> field, const CBaseControl* editor);
    void DetachEditor(CBaseControl* editor);
    CUncknownVarEditorControl* MakeVarEditor(const char* typeName) const;
    /// Every editor of the table tells the panel of its transfers.
    void ReportTo(CBaseControl* editor) const;

    CUIEditorControl* m_panel = nullptr;  ///< whose table this is, from `Fill` on
};
