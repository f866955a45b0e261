#include "cl/Quib/ui_support/FormNodes.h"

#include "Quib/Controls/DispatchScope.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Text.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "cl/Quib/ui_support/PropertyNodes.h"
#include "cl/Quib/ui_support/UIEditorControl.h"
#include "cl/ui/CFormManager.h"
#include "cl/ui/base/CForm.h"

OBJ_WITH_PROPS_CPP_DECL(CFormsInfoTreeNode);
OBJ_WITH_PROPS_CPP_DECL(CFormInfoTreeNode);
OBJ_WITH_PROPS_CPP_DECL(CProperyGroupInfoTreeNode);

void CFormsInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CFormsInfoTreeNode, CTreeNode, kEditorClassFlags);
}

int CFormsInfoTreeNode::InitInstance() {
    if (const int result = CTreeNode::InitInstance()) return result;
    ib_add = AddRowButton(*this, {.image = kPlusImage}, &CFormsInfoTreeNode::OnAddClick, this);
    if (!ib_add) return -1;
    ib_add->state_flags.Set(ControlState::hidden);
    if (!AddPlaceholder(*this)) return -1;
    caption.text = "Forms";
    AddFormNodes();
    return 0;
}

void CFormsInfoTreeNode::AddFormNodes() {
    DestroyChildren(CFormInfoTreeNode::kClassName);
    if (!g_pFormManager) return;
    for (CForm* form : g_pFormManager->GetForms()) {
        if (!form) break;
        AddFormNode(form);
    }
}

CFormInfoTreeNode* CFormsInfoTreeNode::AddFormNode(CForm* form) {
    if (!form) return nullptr;
    auto* row = CreateRow<CFormInfoTreeNode>(this);
    if (!row) return nullptr;
    row->form = form;
    BindRow(*row, form);
    return row;
}

CFormInfoTreeNode* CFormsInfoTreeNode::FindFormNode(const CForm* form) const {
    for (const CBaseControl* child : children) {
        auto* row = dynamic_cast<const CFormInfoTreeNode*>(child);
        if (row && row->form == form) return const_cast<CFormInfoTreeNode*>(row);
    }
    return nullptr;
}

void CFormsInfoTreeNode::NewForm() {
    if (!g_pFormManager) return;
    AddFormNode(&g_pFormManager->AddForm(std::make_unique<CForm>()));
}

void CFormsInfoTreeNode::RemoveForm(CForm* form) {
    if (!g_pFormManager || !form) return;
    const DispatchScope scope;
    CFormInfoTreeNode* row = FindFormNode(form);
    if (CUIEditorControl* panel = FindPanel(this)) panel->ItemGoing(form, nullptr);
    if (row) {
        row->Unselect();
        DestroyControl(row);
    }
    g_pFormManager->RemoveForm(*form);
}

int CFormsInfoTreeNode::OnAddClick(CMouseEvent* event) {
    if (!event || event->cn_mouse_clicked_at != ib_add.Get()) return kNotHandled;
    NewForm();
    return 0;
}

void CFormInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CFormInfoTreeNode, CTreeNode, kEditorClassFlags);
}

int CFormInfoTreeNode::InitInstance() {
    if (const int result = CTreeNode::InitInstance()) return result;
    draw_object->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_DBL_CLICK, &CFormInfoTreeNode::OnRowDblClick, this);
    return 0;
}

int CFormInfoTreeNode::OnRowDblClick(CMouseEvent* event) {
    if (!event || event->sender != draw_object.Get() || PressedButton(event->butons) != Button::Right) {
        return kNotHandled;
    }
    if (!g_pFormManager || !form) return kNotHandled;
    g_pFormManager->ActivateForm(form->name.c_str());
    return 0;
}

void CFormInfoTreeNode::Update() {
    CTreeNode::Update();
    if (!IsVisible()) return;
    const CForm* current = g_pFormManager ? g_pFormManager->GetCurrentForm() : nullptr;
    window_color = current == form ? kCurrentColor : kOtherColor;
    if (draw_object) draw_object->window_color = window_color;
}

void CProperyGroupInfoTreeNode::Register() {
    REGISTER_TOOL_CLASS(CProperyGroupInfoTreeNode, CTreeNode, kEditorClassFlags);
}

int CProperyGroupInfoTreeNode::InitInstance() {
    if (const int result = CTreeNode::InitInstance()) return result;
    return AddPlaceholder(*this) ? 0 : -1;
}

void CProperyGroupInfoTreeNode::BuildChildren() {
    if (!group || group->Count() == 0 || !TakePlaceholder(*this)) return;
    for (CProperty* property : *group) {
        auto* row = CreateRow<CPropertyInfoTreeNode>(this);
        if (!row) return;
        row->prop = property;
        BindRow(*row, property);
        const char* keyword = GetPropertyTypeName(property->GetType());
        row->column_texts.AddString(keyword ? keyword : "Unknown");
        row->caption.text = property->name.c_str();
        row->column_texts.AddString(WideToAnsi(property->GetText()));
    }
}

void CProperyGroupInfoTreeNode::Expand() {
    BuildChildren();
    CTreeNode::Expand();
}
