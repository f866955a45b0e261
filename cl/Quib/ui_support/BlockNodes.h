#pragma once

#include "Quib/Controls/Button.h"
#include "Quib/Controls/ComboBox.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "cl/ui/base/FormItems.h"

class CForm;

// The rows of a form's command blocks and of their commands. A change made here is what the form runs next; the
// script file changes only when the form is saved.

/// The "blocks" row of a form: its chooser names the event of a new block, which "+" adds. A right click with Ctrl on
/// "+" removes every block of the form.
class CBlocksInfoTreeNode : public CTreeNode {
    OBJ_WITH_PROPS_DECL(CBlocksInfoTreeNode);

    static constexpr TColor32 kRowColor = 0xffc0c07f;

    int InitInstance() override;
    void Update() override;
    void Expand() override;

    void BuildChildren();
    void AddBlock();
    class CBlockInfoTreeNode* AddBlockNode(FormBlock* block);
    void RemoveBlock(FormBlock* block);
    int OnAddClick(CMouseEvent* event);

    WeakRef<CImageButton> ib_add;
    WeakRef<CComboBox> cb_kind;
    CForm* form = nullptr;  ///< not owned

private:
    void RemoveAllBlocks();
};

/// The row of one block: its event, edited in place. It opens into the element that it belongs to and its commands.
class CBlockInfoTreeNode : public CDefaultVarTreeNode {
    OBJ_WITH_PROPS_DECL(CBlockInfoTreeNode);

    static constexpr TColor32 kRowColor = 0xffc07fc0;

    int InitInstance() override;
    void Update() override;
    void Expand() override;

    void BuildChildren();
    int OnRemoveClick(CMouseEvent* event);

    WeakRef<CImageButton> ib_remove;
    FormBlock* block = nullptr;  ///< not owned
};

/// The "Commands" row of a block: its chooser names a new command, which "+" adds.
class CBlockCommandsInfoTreeNode : public CTreeNode {
    OBJ_WITH_PROPS_DECL(CBlockCommandsInfoTreeNode);

    static constexpr TColor32 kRowColor = 0xff7fc07f;

    int InitInstance() override;
    void Update() override;
    void Expand() override;

    void BuildChildren();
    void AddCommand();
    class CBlockCommandInfoTreeNode* AddCommandNode(FormBlockCommand* command);
    void RemoveCommand(FormBlockCommand* command);
    int OnAddClick(CMouseEvent* event);

    WeakRef<CImageButton> ib_add;
    WeakRef<CComboBox> cb_kind;
    FormBlock* block = nullptr;  ///< not owned

private:
    void RemoveAllCommands();
};

/// The row of one command: its keyword, edited in place. It opens into its argument text.
class CBlockCommandInfoTreeNode : public CDefaultVarTreeNode {
    OBJ_WITH_PROPS_DECL(CBlockCommandInfoTreeNode);

    static constexpr TColor32 kRowColor = 0xffc07fc0;

    int InitInstance() override;
    void Update() override;
    void Expand() override;

    void BuildChildren();
    int OnRemoveClick(CMouseEvent* event);

    WeakRef<CImageButton> ib_remove;
    FormBlockCommand* command = nullptr;  ///< not owned
};
