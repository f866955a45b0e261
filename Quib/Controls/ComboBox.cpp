#include "Quib/Controls/ComboBox.h"

#include "Quib/Controls/Button.h"
#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/PropSystem/Registration.h"

namespace {

using Item = CComboBoxPopUpWindowItem;

constexpr int kButtonWidth = 14;

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CComboBox);

void CComboBox::Register() {
    RegisterSet<ComboBoxFlag>("TComboBoxFlags",
                              {{"drop_down", ComboBoxFlag::drop_down}, {"alpha_sort", ComboBoxFlag::alpha_sort}});
    REGISTER_CLASS_INTERNAL(CComboBox, CEdit, ECIF_GUI_DEFAULT)
        .Palette("Standart")
        .Property("bt_popup", &CComboBox::bt_popup)
        .Property("popup", &CComboBox::popup)
        .Property("combo_box_flags", &CComboBox::combo_box_flags, "TComboBoxFlags")
        .Event(EVENT_INFO(EV_THIS_CONTROL_ITEM_SELECTED, "OnItemSelected", PFN_CONTROL_NOTIFICATION));
}

int CComboBox::InitInstance() {
    if (const int result = CEdit::InitInstance()) return result;
    bt_popup = CreatePopUpButton();
    if (!bt_popup) return -1;
    popup = CreatePopUpWindow();
    if (!popup) return -1;
    popup->SetOwner(this);
    popup->Show(false);
    popup->RegisterExternalHandler(EV_OPEN_POP_UP, &CComboBox::OnOpenPopUp, this);
    return 0;
}

CImageButton* CComboBox::CreatePopUpButton() {
    auto* button = CreateChild<CImageButton>();
    if (!button) return nullptr;
    button->size = {kButtonWidth, 0};
    button->align = TAlign::right;
    button->im_default->SetFileName("textures/gui/cb_im_drop_down");
    button->im_default->align = kStretched;
    button->abilities.Clear(Ability::allow_dbl_click);
    button->abilities.Set(kUnscrolled);  // a long text scrolls the box
    button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CComboBox::OnPopUpButtonClick, this);
    return button;
}

CComboBoxPopUpWindow* CComboBox::CreatePopUpWindow() {
    return CreateChild<CComboBoxPopUpWindow>();
}

Item* CComboBox::AddItem(const char* itemCaption) {
    Item* item = popup ? popup->CreateChild<Item>() : nullptr;
    if (item) item->caption.text.Assign(itemCaption);
    return item;
}

void CComboBox::ClearItems() {
    if (!popup) return;
    text.text.Clear();
    popup->DestroyChildren(Item::kClassName);
}

int CComboBox::GetItemCount() const {
    if (!popup) return 0;
    int count = 0;
    for ([[maybe_unused]] const Item* item : popup->ChildrenOf<Item>()) ++count;
    return count;
}

Item* CComboBox::GetItem(int index) const {
    if (!popup || index < 0) return nullptr;
    for (Item* item : popup->ChildrenOf<Item>()) {
        if (index-- == 0) return item;
    }
    return nullptr;
}

int CComboBox::GetItemIndex(const CBaseControl* item) const {
    if (!popup) return -1;
    int index = 0;
    for (const Item* entry : popup->ChildrenOf<Item>()) {
        if (entry == item) return index;
        ++index;
    }
    return -1;
}

void CComboBox::SetSelectedItem(CBaseControl* item) {
    if (item == m_selectedItem || (item && item->parent == this)) return;
    const DispatchScope scope;
    if (!item || item->IsClass(Item::kClassName)) {
        text.text = item ? item->caption.text.View() : "";
        m_selectedItem = item;
    }
    OnItemSelected(item);
}

void CComboBox::OnItemSelected(CBaseControl* item) {
    CallExternalHandler(EV_THIS_CONTROL_ITEM_SELECTED, item);
}

void CComboBox::StepSelection(bool previous) {
    const int current = GetItemIndex(m_selectedItem);
    if (Item* item = GetItem(current < 0 ? 0 : current + (previous ? -1 : 1))) SelectItem(item);
}

int CComboBox::SelectByWheel(CMouseEvent* event) {
    if (event->wheel.x != 0) StepSelection(event->wheel.x > 0);
    return 0;
}

void CComboBox::OpenPopUp() {
    if (!popup || popup->GetItemCount() == 0) return;
    const DispatchScope scope;
    CComboBoxPopUpWindow* list = popup;
    const TPoint2D below = ClientToScreen({0, size.y});
    list->SetOwner(this);
    list->Show(false);
    list->SetSize(size.x, list->size.y);
    list->SetParent(this);
    list->PopUp(below.x, below.y);
    list->SetHotItem(list->FindChild(text.text.c_str(), Item::kClassName));
}

void CComboBox::ClosePopUp() {
    if (popup) popup->Close();
}

void CComboBox::TogglePopUp() {
    if (IsPopUpShown()) {
        ClosePopUp();
    } else {
        OpenPopUp();
    }
}

bool CComboBox::IsPopUpShown() const {
    return popup && !popup->Is(ControlState::hidden);
}

int CComboBox::OnPopUpButtonClick(CMouseEvent* event) {
    if (IsLeftButtonAlone(event->butons)) TogglePopUp();
    return 0;
}

void CComboBox::OnOpenPopUp(CBaseControl* /*list*/) {
    CallExternalHandler(EV_OPEN_POP_UP, this);
}

void CComboBox::Update() {
    edit_flags.Set(EditFlag::allow_carret, !IsChooser());
    if (popup) popup->SortIfChanged();
    CEdit::Update();
}

int CComboBox::OnKeyPress(CKeyboardEvent* event) {
    // A chooser's keys, and the arrows of any combo box, go past the edit, which would type or move the caret.
    if (event->key != kKeyUp && event->key != kKeyDown) {
        return IsChooser() ? CBaseControl::OnKeyPress(event) : CEdit::OnKeyPress(event);
    }
    StepSelection(event->key == kKeyUp);
    if (IsAlive()) CBaseControl::OnKeyPress(event);
    return 0;
}

int CComboBox::OnMouseClick(CMouseEvent* event) {
    if (IsChooser() && IsLeftButtonAlone(event->butons)) TogglePopUp();
    return IsAlive() ? CEdit::OnMouseClick(event) : 0;
}

int CComboBox::OnMouseWheel(CMouseEvent* event) {
    const int result = CEdit::OnMouseWheel(event);
    return IsChooser() ? SelectByWheel(event) : result;
}
