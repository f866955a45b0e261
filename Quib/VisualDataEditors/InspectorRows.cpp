#include "Quib/VisualDataEditors/InspectorRows.h"

#include "Quib/Controls/Header.h"
#include "Quib/Controls/ScrollBar.h"
#include "Quib/Controls/ScrolledControl.h"

namespace {

constexpr int kFillingColumnWidth = 80;  // until it is docked
constexpr int kCellGap = 2;

}  // namespace

CHeaderItem* AddFillingColumn(CHeader& header, const char* title) {
    CHeaderItem* column = header.AddItem(title, kFillingColumnWidth);
    if (column) column->align = TAlign::client;
    return column;
}

void PlaceEditorOverRow(const CTreeView& tree, const CBaseControl& column, CBaseControl& editor) {
    const CTreeNode* row = tree.selected_node;
    const CScrolledControl* client = tree.client_ctrl;
    if (!row || !client) return;

    const CScrollBar* bar = client->vert_sb;
    const int barWidth = bar && !bar->Is(ControlState::hidden) ? bar->size.x : 0;
    // The client area's children lie in its scrolled space, so its scroll offset is added whether the tree has a
    // border or not; without it a scrolled tree without border would show the editor away from its row.
    editor.pos = {column.pos.x, (client->ScreenToClient(row->GetScreenPos()) + client->top_left).y};
    editor.size = {column.size.x - kCellGap - barWidth, row->GetItemHeight()};
}

void ResetRoot(CTreeNode& root, bool expandable) {
    root.DestroyChildren(CTreeNode::kClassName);
    root.expanded = false;
    if (expandable) root.AddNode(kPlaceholderCaption);
}
