#pragma once

#include "cl/Quib/ui_support/BlockNodes.h"
#include "cl/Quib/ui_support/FontNodes.h"
#include "cl/Quib/ui_support/ModifierNodes.h"
#include "cl/Quib/ui_support/TransitionNodes.h"
#include "tests/cl/Quib/ui_support/FormEditorRig.h"

/// The form editor over the main menu, with the rows of the form's transitions, blocks and fonts at hand.
class FormScriptTest : public FormEditorTest {
protected:
    /// A group row of the shown form, opened.
    template <class Row>
    Row& Group() {
        CFormInfoTreeNode* formRow = panel->FindFormNode(form);
        EXPECT_NE(formRow, nullptr);
        auto* row = dynamic_cast<Row*>(formRow->FindChild(nullptr, Row::kClassName));
        EXPECT_NE(row, nullptr) << Row::kClassName;
        formRow->Expand();
        row->Expand();
        return *row;
    }

    /// The child rows of a class, from the top, the first opened.
    template <class Row>
    std::vector<Row*> Rows(const CTreeNode& list) {
        std::vector<Row*> rows;
        for (CBaseControl* child : list.children) {
            if (auto* row = dynamic_cast<Row*>(child)) rows.push_back(row);
        }
        if (!rows.empty()) rows.front()->Expand();
        return rows;
    }

    template <class Row>
    Row& Child(CTreeNode& parent, const char* title = nullptr) {
        parent.Expand();
        auto* row = dynamic_cast<Row*>(parent.FindChild(title, Row::kClassName));
        EXPECT_NE(row, nullptr) << Row::kClassName << " " << (title ? title : "");
        row->Expand();
        return *row;
    }

    /// Delivers a click to the button's handler, released on `releasedOn` (the button itself by default).
    int Click(CImageButton* button, TButtonMask buttons, CBaseControl* releasedOn = nullptr);
    /// A transition of the shown form with one action on a button's "x", from 0 to 100.
    FormTransition& MakeTransition(const char* name, float duration, const char* target = "b");
    /// The text of the newest message box, or empty.
    std::string MessageText();
    /// Answers every open message box, as a user does before going on.
    void CloseMessages();
    void SelectRow(CTreeNode& row) { panel->fp_tv_forms->SelectNode(&row, false); }
};
