// The panel as it is built: the bottom strip of the preview, and the Forms, Options, Selected and Script pages.

#include "Quib/PropSystem/Registration.h"
#include "cl/Quib/QXControls/xCVarCheckBox.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "cl/Quib/ui_support/FormNodes.h"
#include "cl/Quib/ui_support/PropertyNodes.h"
#include "cl/Quib/ui_support/UIEditorControl.h"
#include "cl/Quib/ui_support/UIPropEditors.h"

namespace {

constexpr int kBottomStripHeight = 50;
constexpr TPoint2D kPreviewButtonSize{20, 20};
constexpr int kPreviewButtonX = 4;  ///< of the first; each next one stands a step to the right
constexpr int kPreviewButtonY = 4;
constexpr int kPreviewButtonStep = 24;
constexpr int kFormsStripHeight = 25;
constexpr TPoint2D kFormChooserPos{2, 2};
constexpr TColor32 kFormChooserColor = 0xff606060;
constexpr uint8_t kOpaqueAlpha = 0xff;

constexpr TPoint2D kOptionsStart{10, 10};
constexpr int kOptionWidth = 280;
constexpr int kOptionGap = 5;
constexpr int kSizeMoveX = 110;
constexpr int kSizeMoveWidth = 100;

constexpr int kScriptStripHeight = 30;
constexpr TPoint2D kCaretFieldPos{2, 2};
constexpr TPoint2D kCaretFieldSize{70, 22};
constexpr TPoint2D kScriptButtonSize{55, 22};
constexpr int kScriptButtonX = 80;
constexpr int kScriptButtonGap = 10;

constexpr int kNameColumnWidth = 120;

/// One switch of the Options page, bound to a configuration variable or to none.
struct OptionRow {
    WeakRef<CCvarCheckBox> CUIEditorControl::*cvarBox = nullptr;
    WeakRef<CCheckBox> CUIEditorControl::*plainBox = nullptr;
    const char* caption;
    const char* cvar = nullptr;
    bool hidden = false;  ///< nothing reads it yet, but it keeps its place
};

const OptionRow kOptionRows[] = {
    {.cvarBox = &CUIEditorControl::cp_options_ui_hl, .caption = "Highligth UI", .cvar = "cl_disable_vkr_ui_highlight"},
    {.cvarBox = &CUIEditorControl::cp_options_ui_disable,
     .caption = "Disable UI",
     .cvar = "cl_disable_vkr_ui_execution"},
    {.cvarBox = &CUIEditorControl::cp_options_ui_hide, .caption = "Show UI", .cvar = "cl_show_vkr_ui"},
    {.cvarBox = &CUIEditorControl::cp_options_show_names, .caption = "Show Names", .cvar = "cl_debug_drawuinames"},
    {.cvarBox = &CUIEditorControl::cp_options_show_rects, .caption = "Show Rects", .cvar = "cl_debug_drawuirects"},
    {.cvarBox = &CUIEditorControl::cp_options_lock_sel,
     .caption = "Lock Selection (mouse only)",
     .cvar = "cl_lock_vkr_ui_element_selection"},
    {.plainBox = &CUIEditorControl::cp_options_ui_show_pos_size, .caption = "Element Pos/Size"},
    {.plainBox = &CUIEditorControl::cp_options_auto_page, .caption = "Auto Set Page Selection"},
    {.plainBox = &CUIEditorControl::cp_options_hot_spot, .caption = "Show Pointer Hot Spot"},
    {.plainBox = &CUIEditorControl::cp_options_hide_inactive, .caption = "Hide non Active Forms"},
    {.plainBox = &CUIEditorControl::cp_options_undo, .caption = "Enable Undo Redo", .hidden = true},
    {.plainBox = &CUIEditorControl::cp_options_auto_save, .caption = "Auto Save/Load", .hidden = true},
};

constexpr const char* kSizeMoveModes[] = {"Auto", "Size", "Move"};

template <class Control>
Control* Place(Control* control, TPoint2D pos, TPoint2D size) {
    if (!control) return nullptr;
    control->SetPos(pos.x, pos.y);
    control->SetSize(size.x, size.y);
    return control;
}

/// A strip that docks to one side of its parent and draws no title.
CBaseControl* CreateStrip(CBaseControl& parent, TAlign side, int height) {
    auto* strip = parent.CreateChild<CBaseControl>();
    if (!strip) return nullptr;
    strip->draw_flags.Clear(ControlDraw::header);
    strip->SetSize(strip->size.x, height);
    strip->SetAlign(side);
    return strip;
}

}  // namespace

int CUIEditorControl::InitInstance() {
    if (const int result = CPageControl::InitInstance()) return result;
    values.prop_editors.Fill(*this);
    // Any child that cannot be made fails the construction: a panel that lacks one is not whole, and to answer 0
    // would report the failure as a success.
    if (!BuildBottomStrip() || !BuildFormsPage() || !BuildOptionsPage() || !BuildSelectedPage() || !BuildScriptPage()) {
        return -1;
    }
    return 0;
}

bool CUIEditorControl::BuildBottomStrip() {
    if (!(ctrl_bottom = CreateStrip(*this, TAlign::bottom, kBottomStripHeight))) return false;
    if (!(sb_slider = ctrl_bottom->CreateChild<CScrollBar>())) return false;
    sb_slider->SetAlign(TAlign::bottom);
    sb_slider->RegisterExternalHandler(EV_VALUE_CHANGED, &CUIEditorControl::OnSliderChanged, this);
    if (!(status_bar = CreateChild<CStatusBar>())) return false;
    status_bar->SetAlign(TAlign::bottom);

    const std::pair<WeakRef<CImageButton> CUIEditorControl::*, const char*> buttons[] = {
        {&CUIEditorControl::bt_play, "textures/GUI/im_play"}, {&CUIEditorControl::bt_pause, "textures/GUI/im_pause"},
        {&CUIEditorControl::bt_stop, "textures/GUI/im_stop"}, {&CUIEditorControl::bt_restore, nullptr},
        {&CUIEditorControl::bt_draw_over, nullptr},
    };
    int x = kPreviewButtonX;
    for (const auto& [member, image] : buttons) {
        auto* button = Place(ctrl_bottom->CreateChild<CImageButton>(), {x, kPreviewButtonY}, kPreviewButtonSize);
        if (!(this->*member = button)) return false;
        button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CUIEditorControl::OnPreviewButton, this);
        if (image && button->im_default) {
            button->im_default->align = kStretched;
            button->im_default->SetFileName(image);
        }
        x += kPreviewButtonStep;
    }
    bt_draw_over->abilities.Set(Ability::up_down | Ability::up_next_click);
    return true;
}

bool CUIEditorControl::ReplaceRoot(CTreeView& tree, const char* rootClass) {
    if (!tree.client_ctrl) return false;
    if (tree.root) DestroyControl(tree.root);
    auto* root = dynamic_cast<CTreeNode*>(CreateControl(rootClass, tree.client_ctrl));
    tree.root = root;
    return root != nullptr;
}

void CUIEditorControl::BindTreeEvents(CTreeView& tree) {
    tree.RegisterExternalHandler(EV_THIS_CONTROL_SELECT_ITEM, &CUIEditorControl::OnTreeSelect, this);
    tree.RegisterExternalHandler(EV_THIS_CONTROL_DESELECT_ITEM, &CUIEditorControl::OnTreeDeselect, this);
}

bool CUIEditorControl::BuildFormsPage() {
    if (!(pg_forms_page = AddPage("Forms", true))) return false;
    if (!(fp_ctrl_top = CreateStrip(*pg_forms_page, TAlign::top, kFormsStripHeight))) return false;
    if (!(fp_cb_select_form = fp_ctrl_top->CreateChild<CComboBox>())) return false;
    fp_cb_select_form->SetPos(kFormChooserPos.x, kFormChooserPos.y);
    fp_cb_select_form->window_color = kFormChooserColor;
    if (fp_cb_select_form->popup) {
        fp_cb_select_form->popup->window_color = WithAlphaByte(fp_cb_select_form->popup->window_color, kOpaqueAlpha);
    }
    fp_cb_select_form->state_flags.Set(ControlState::read_only);
    fp_cb_select_form->combo_box_flags.Set(ComboBoxFlag::drop_down);
    fp_cb_select_form->RegisterExternalHandler(EV_THIS_CONTROL_ITEM_SELECTED, &CUIEditorControl::OnFormComboSelected,
                                               this);

    if (!(fp_tv_forms = pg_forms_page->CreateChild<CTreeView>())) return false;
    fp_tv_forms->SetAlign(TAlign::client);
    fp_tv_forms->RegisterExternalHandler(EV_THIS_CONTROL_CHECK_STATE_CHANGED,
                                         &CUIEditorControl::OnTransitionCheckChanged, this);
    fp_tv_forms->RegisterExternalHandler(EV_TREE_NODE_EXPANDED, &CUIEditorControl::OnNodeExpandedOrCollapsed, this);
    fp_tv_forms->RegisterExternalHandler(EV_TREE_NODE_COLLAPSED, &CUIEditorControl::OnNodeExpandedOrCollapsed, this);
    if (!ReplaceRoot(*fp_tv_forms, CFormsInfoTreeNode::kClassName)) return false;
    fp_tv_forms->root->Expand();
    if (fp_tv_forms->root->draw_object) fp_tv_forms->root->draw_object->Show(false);
    if (!CreateTreeColumns(fp_tv_forms)) return false;
    FillFormsTree();
    BindTreeEvents(*fp_tv_forms);
    return true;
}

bool CUIEditorControl::BuildOptionsPage() {
    if (!(pg_options = AddPage("Options", true))) return false;
    int y = kOptionsStart.y;
    for (const OptionRow& row : kOptionRows) {
        CCheckBox* box = nullptr;
        if (row.cvarBox) {
            auto* cvarBox = pg_options->CreateChild<CCvarCheckBox>();
            if ((this->*row.cvarBox = cvarBox)) cvarBox->cvar = row.cvar;
            box = cvarBox;
        } else {
            box = this->*row.plainBox = pg_options->CreateChild<CCheckBox>();
        }
        if (!box) return false;
        Place(box, {kOptionsStart.x, y}, {kOptionWidth, box->size.y});
        box->caption.text = row.caption;
        if (row.hidden) box->Show(false);
        box->RegisterExternalHandler(EV_THIS_CONTROL_CHECK_STATE_CHANGED, &CUIEditorControl::OnOptionCheckChanged,
                                     this);
        y += box->size.y + kOptionGap;
    }

    if (!(cp_options_size_move_label = pg_options->CreateChild<CLabel>())) return false;
    cp_options_size_move_label->SetPos(kOptionsStart.x, y);
    cp_options_size_move_label->caption.text = "Size Move Mode";
    if (!(cp_options_size_move = pg_options->CreateChild<CComboBox>())) return false;
    Place(cp_options_size_move.Get(), {kSizeMoveX, y}, {kSizeMoveWidth, cp_options_size_move->size.y});
    for (const char* mode : kSizeMoveModes) cp_options_size_move->AddItem(mode);
    cp_options_size_move->text.text = kSizeMoveModes[0];
    cp_options_size_move->combo_box_flags.Set(ComboBoxFlag::drop_down);
    cp_options_size_move->RegisterExternalHandler(EV_THIS_CONTROL_ITEM_SELECTED,
                                                  &CUIEditorControl::OnSizeMoveModeSelected, this);
    return true;
}

bool CUIEditorControl::BuildSelectedPage() {
    if (!(pg_selected = AddPage("Selected", true))) return false;
    if (!(cp_sel_tv_sel = pg_selected->CreateChild<CTreeView>())) return false;
    cp_sel_tv_sel->SetAlign(TAlign::client);
    if (!ReplaceRoot(*cp_sel_tv_sel, CSelRootTreeNode::kClassName) || !CreateTreeColumns(cp_sel_tv_sel)) return false;
    cp_sel_tv_sel->root->caption.text = "Selection";
    cp_sel_tv_sel->RegisterExternalHandler(EV_THIS_CONTROL_ITEM_SELECTED, &CUIEditorControl::OnFormPopupItemChosen,
                                           this);
    BindTreeEvents(*cp_sel_tv_sel);
    return true;
}

bool CUIEditorControl::BuildScriptPage() {
    if (!(pg_script = AddPage("Script", true))) return false;
    if (!(se_ae = pg_script->CreateChild<CAdvEdit>())) return false;
    se_ae->SetAlign(TAlign::client);
    if (!(se_ctrl_bottom = CreateStrip(*pg_script, TAlign::bottom, kScriptStripHeight))) return false;
    se_caret_label = Place(se_ctrl_bottom->CreateChild<CBaseControl>(), kCaretFieldPos, kCaretFieldSize);
    if (!se_caret_label) return false;
    se_caret_label->draw_flags.Clear(ControlDraw::header);

    const std::pair<WeakRef<CImageButton> CUIEditorControl::*, const char*> buttons[] = {
        {&CUIEditorControl::se_bt_load, "load"},
        {&CUIEditorControl::se_bt_save, "save"},
        {&CUIEditorControl::se_bt_get, "get"},
        {&CUIEditorControl::se_bt_set, "set"},
    };
    int x = kScriptButtonX;
    for (const auto& [member, text] : buttons) {
        auto* button = Place(se_ctrl_bottom->CreateChild<CImageButton>(), {x, kCaretFieldPos.y}, kScriptButtonSize);
        if (!(this->*member = button)) return false;
        button->caption.text = text;
        button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CUIEditorControl::OnScriptButton, this);
        x += kScriptButtonSize.x + kScriptButtonGap;
    }
    return true;
}

bool CUIEditorControl::CreateTreeColumns(CTreeView* tree) {
    // Without its header a tree has nowhere to put the columns, and items made without a parent would be lost.
    if (!tree || !tree->header) return false;
    const auto addColumn = [tree](const char* title) {
        auto* item = CreateControl<CHeaderItem>(tree->header);
        if (item) item->caption.text = title;
        return item;
    };
    CHeaderItem* name = addColumn("Name");
    if (!name) return false;
    name->SetSize(kNameColumnWidth, name->size.y);
    CHeaderItem* type = addColumn("Type");
    if (!type) return false;
    // The rows keep their type's name, which chooses the editor, but it is not shown.
    type->state_flags.Set(ControlState::hidden);
    CHeaderItem* value = addColumn("Value");
    if (!value) return false;
    value->SetAlign(TAlign::client);
    return true;
}
