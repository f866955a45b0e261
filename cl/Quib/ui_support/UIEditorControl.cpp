// The form editor's face: what it registers, how it is built, and the handlers of its own controls.

#include "cl/Quib/ui_support/UIEditorControl.h"

#include "Quib/Controls/DispatchScope.h"
#include "Quib/PropSystem/Registration.h"
#include "cl/Quib/QXControls/xCVarCheckBox.h"
#include "cl/Quib/ui_support/ControlNodes.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "cl/Quib/ui_support/PropertyNodes.h"
#include "cl/Quib/ui_support/UIPropEditors.h"
#include "cl/core/Variables.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"
#include "cl/ui/base/FormSpace.h"

OBJ_WITH_PROPS_CPP_DECL(CUIEditorControl);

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

/// The preview's slider runs from 0 to this.
constexpr float kSliderPerCent = 0.01f;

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

void CUIEditorControl::Register() {
    // The block rows show their event and command by these two.
    NamedValuesBuilder commands = NamedValuesBuilder::AddEnum("EEventCommand", sizeof(int32_t));
    for (int id = 0; id < static_cast<int>(EEventCommand::None); ++id) {
        if (const char* keyword = CForm::GetCommandName(static_cast<EEventCommand>(id))) commands.Add(keyword, id);
    }
    NamedValuesBuilder events = NamedValuesBuilder::AddEnum("EEvent", sizeof(int32_t));
    for (int id = 0; id < static_cast<int>(EEvent::None); ++id) {
        if (const char* keyword = CForm::GetBlockTypeName(static_cast<EEvent>(id))) events.Add(keyword, id);
    }

    REGISTER_CLASS_INTERNAL(CUIEditorControl, CPageControl, ECIF_GUI_TOOL)
        .Property("ctrl_bottom", &CUIEditorControl::ctrl_bottom)
        .Property("sb_slider", &CUIEditorControl::sb_slider)
        .Property("status_bar", &CUIEditorControl::status_bar)
        .Property("pg_forms_page", &CUIEditorControl::pg_forms_page)
        .Property("fp_ctrl_top", &CUIEditorControl::fp_ctrl_top)
        .Property("fp_tv_forms", &CUIEditorControl::fp_tv_forms)
        .Property("fp_cb_select_form", &CUIEditorControl::fp_cb_select_form)
        .Property("pg_options", &CUIEditorControl::pg_options)
        .Property("cp_options_ui_hl", &CUIEditorControl::cp_options_ui_hl)
        .Property("cp_options_ui_disable", &CUIEditorControl::cp_options_ui_disable)
        .Property("cp_options_ui_hide", &CUIEditorControl::cp_options_ui_hide)
        .Property("cp_options_ui_show_pos_size", &CUIEditorControl::cp_options_ui_show_pos_size)
        .Property("pg_selected", &CUIEditorControl::pg_selected)
        .Property("cp_sel_tv_sel", &CUIEditorControl::cp_sel_tv_sel)
        .Property("pg_script", &CUIEditorControl::pg_script)
        .Property("se_ae", &CUIEditorControl::se_ae)
        .Property("__pec", &CUIEditorControl::values, &ValueEditing::__pec)
        .Property("__ec", &CUIEditorControl::values, &ValueEditing::__ec)
        .Handler(EV_VDE_EDITOR_TO_VALUE, &CUIEditorControl::OnOwnEditorToValue);
}

CUIEditorControl::CUIEditorControl() {
    preview_timer.Reset();
}

// Construction

int CUIEditorControl::InitInstance() {
    if (const int result = CPageControl::InitInstance()) return result;
    values.prop_editors.Fill(*this);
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
    tree.RegisterExternalHandler(EV_THIS_CONTROL_CHECK_STATE_CHANGED, &CUIEditorControl::OnTransitionCheckChanged,
                                 this);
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
    // Whatever is selected shows at once.
    cp_sel_tv_sel->root->Expand();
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
    if (!tree || !tree->header) return false;
    CHeaderItem* name = tree->header->AddItem("Name", kNameColumnWidth);
    CHeaderItem* type = name ? tree->header->AddItem("Type", 0) : nullptr;
    if (!type) return false;
    // The rows keep their type's name, which chooses the editor, but it is not shown.
    type->state_flags.Set(ControlState::hidden);
    CHeaderItem* value = tree->header->AddItem("Value", 0);
    if (!value) return false;
    value->SetAlign(TAlign::client);
    return true;
}

void CUIEditorControl::OnDestroy() {
    // The forms may have gone before the toolkit, so nothing is written back.
    values.DiscardValueEditors();
    sel_transitions.RemoveAll();
    values.prop_editors.RemoveAll();
    CPageControl::OnDestroy();
}

// What the panel hears of

int CUIEditorControl::OnRecreateImages(CBaseEvent* event) {
    values.prop_editors.RecreateEditorImages(*this);
    return CPageControl::OnRecreateImages(event);
}

int CUIEditorControl::OnAnyObjectDestroying(CBaseEvent* event) {
    const auto* dying = event ? dynamic_cast<const CBaseControl*>(event->sender) : nullptr;
    // A row's children do not tell the panel of their end, as they leave it together with their row.
    const CTreeNode* edited = values.prop_editors.edited_node;
    if (dying && values.IsOpen() && IsInRow(edited, dying)) values.DiscardValueEditors();
    for (CTreeView* tree : {fp_tv_forms.Get(), cp_sel_tv_sel.Get()}) {
        if (dying && tree && IsInRow(tree->selected_node, dying) && tree->selected_node != dying) {
            tree->SelectNode(nullptr, false);
        }
    }
    if (dying) {
        values.prop_editors.RemoveUIEditor(dying);
        values.prop_editors.RemoveVarEditor(dying);
    }
    return CPageControl::OnAnyObjectDestroying(event);
}

void CUIEditorControl::OnDeActivatePage(CPageControlPage* page) {
    DetachValueEditors();
    UpdateTransitionPreview(page, kOtherPreviewChange);
    CPageControl::OnDeActivatePage(page);
}

int CUIEditorControl::OnTreeSelect(CTreeNode* row) {
    if (row) OnNodeSelected(row);
    UpdateTransitionPreview(row, EV_THIS_CONTROL_SELECT_ITEM);
    return 0;
}

int CUIEditorControl::OnTreeDeselect(CTreeNode* row) {
    DetachValueEditors();
    UpdateTransitionPreview(row, EV_THIS_CONTROL_DESELECT_ITEM);
    return 0;
}

int CUIEditorControl::OnOwnEditorToValue(CBaseControl* editor) {
    OnEditorToValue(editor);
    return 0;
}

int CUIEditorControl::OnNodeExpandedOrCollapsed(CTreeNode* row) {
    // An edit inside a row that opens or closes is finished, and its row stays where it is. The edited row itself
    // may open and close under its editor.
    const CTreeNode* edited = values.prop_editors.edited_node;
    if (row && values.IsOpen() && edited && edited->IsChildOf(row)) DetachValueEditors();
    return 0;
}

// What is about to be freed

void CUIEditorControl::ItemGoing(CForm* form, const void* item) {
    const DispatchScope scope;
    // A whole form's items may have been freed already, so nothing of them is read: only addresses are compared.
    const bool formGoes = form && !item;
    const auto isGoing = [&](const CBaseControl* row) {
        for (; row; row = row->parent) {
            const void* bound = BoundItem(row);
            if (bound && (bound == item || (formGoes && bound == form))) return true;
        }
        return false;
    };
    const CTreeNode* edited = values.prop_editors.edited_node;
    if (values.IsOpen() && (!edited || isGoing(edited) || (formGoes && values.prop_editors.edited_form == form))) {
        values.DiscardValueEditors();
    }
    if (formGoes && values.prop_editors.edited_form == form) values.prop_editors.edited_form = nullptr;
    for (CTreeView* tree : {fp_tv_forms.Get(), cp_sel_tv_sel.Get()}) {
        if (tree && isGoing(tree->selected_node)) tree->SelectNode(nullptr, false);
    }

    if (CSelRootTreeNode* root = GetSelectionRoot()) {
        // Which form a selected control belongs to cannot be asked once it may have been freed.
        const int before = root->controls.Count();
        if (formGoes) {
            root->controls.RemoveAll();
        } else {
            while (root->controls.Remove(static_cast<const CControl*>(item))) {
            }
        }
        if (root->controls.Count() != before) root->changed = true;
        for (auto* row : root->ChildrenOf<CControlInfoTreeNode>()) {
            if (isGoing(row) || (formGoes && row->form == form)) DestroyControl(row);
        }
    }

    const bool previewed = !sel_transitions.IsEmpty();
    if (formGoes) {
        sel_transitions.RemoveAll();
    } else {
        while (sel_transitions.Remove(static_cast<const FormTransition*>(item))) {
        }
    }
    EndPreviewWhenEmpty(previewed);
}

// The handlers of the panel's own controls

int CUIEditorControl::OnSliderChanged() {
    if (!sb_slider || !sb_slider->scroller || sb_slider->scroller->press_point == kNoPressPoint) return 0;
    if (!preview_timer.IsPaused()) preview_timer.Pause();
    const auto max = static_cast<float>(sb_slider->max);
    const auto value = static_cast<float>(sb_slider->value);
    preview_time = preview_length - (max - value) * kSliderPerCent * preview_length;
    return 0;
}

int CUIEditorControl::OnPreviewButton(CMouseEvent* event) {
    if (!event || PressedButton(event->butons) != Button::Left) return kNotHandled;
    const CBaseControl* clicked = event->cn_mouse_clicked_at;
    if (clicked == bt_play.Get()) {
        preview_timer.Reset();
    } else if (clicked == bt_stop.Get()) {
        preview_timer.Reset();
        preview_timer.Pause();
    } else if (clicked == bt_pause.Get()) {
        preview_timer.IsPaused() ? preview_timer.Resume() : preview_timer.Pause();
    } else if (clicked == bt_restore.Get()) {
        if (CForm* form = GetCurrentForm()) form->RestoreScriptProperties();
    } else {
        return kNotHandled;
    }
    return 0;
}

int CUIEditorControl::OnFormComboSelected() {
    if (!g_pFormManager || !fp_cb_select_form) return 0;
    g_pFormManager->ActivateForm(fp_cb_select_form->text.text.c_str());
    if (fp_tv_forms) fp_tv_forms->SelectNode(FindFormNode(GetCurrentForm()), true);
    return 0;
}

int CUIEditorControl::OnFormPopupItemChosen(CBaseControl* item) {
    if (item && fp_cb_select_form && item->IsClass(CComboBoxPopUpWindowItem::kClassName) &&
        item->parent == fp_cb_select_form->popup.Get()) {
        OnFormChosen(item);
    }
    return 0;
}

int CUIEditorControl::OnOptionCheckChanged(CBaseControl* box) {
    if (auto* checkBox = dynamic_cast<CCheckBox*>(box)) OnOptionChanged(checkBox);
    return 0;
}

int CUIEditorControl::OnSizeMoveModeSelected() {
    if (!cp_options_size_move) return 0;
    cl_ui_editor_sizemovemode->SetInt(cp_options_size_move->GetItemIndex(cp_options_size_move->GetSelectedItem()));
    return 0;
}

CControl* CUIEditorControl::FindFormControlAt(TPoint2D point, int flags) {
    const CForm* form = GetCurrentForm();
    if (!form) return nullptr;
    const platform::Point inForm = UI_ScreenToForm({point.x, point.y});
    return form->FindControlAt(inForm, Flags<AlsoFind>(static_cast<AlsoFind>(flags)));
}

CForm* CUIEditorControl::GetCurrentForm() {
    return g_pFormManager ? g_pFormManager->GetCurrentForm() : nullptr;
}

bool CUIEditorControl::IsLiveForm(const CForm* form) {
    return form && g_pFormManager && g_pFormManager->GetForms().Contains(form);
}
