/*
 * Builds a small fixed-size dialog with a query box, a scope box and two buttons, and turns clicks
 * and keys into either a search request or a close. Clicks arrive through handlers registered on
 * the buttons. Keys arrive both from handlers on the two boxes and from the dialog's own key
 * method, and both ways end in OnKey. The search itself is left to the receiver of the request,
 * which reads the query and the scope back through the getters.
 */
#include "cl/Quib/ui_support/SearchControlDialog.h"

#include "Quib/EventSystem/KeyCodes.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "platform/AnsiLiteral.h"

OBJ_WITH_PROPS_CPP_DECL(CUISearchControlByTextDialog);

namespace {

constexpr TPoint2D kDialogSize{325, 110};
constexpr int kFieldX = 10;
constexpr int kFieldWidth = 200;
constexpr int kSearchTextY = 6;
constexpr TPoint2D kLabelPos{kFieldX, 28};
constexpr int kLabelHeight = 20;
constexpr int kScopeY = 46;
constexpr int kSearchButtonY = 10;
constexpr int kCancelButtonY = 40;
constexpr int kButtonMargin = 10;
/// Whoever resizes the dialog or scrolls it.
constexpr TControlAbilities kResizing =
    Ability::horz_size | Ability::vert_size | Ability::horz_scroll_bar | Ability::vert_scroll_bar;

}  // namespace

void CUISearchControlByTextDialog::Register() {
    REGISTER_TOOL_CLASS(CUISearchControlByTextDialog, CBaseDialog, kEditorClassFlags)
        .Property("", &CUISearchControlByTextDialog::search_button)
        .Property("", &CUISearchControlByTextDialog::cancel_button)
        .Property("", &CUISearchControlByTextDialog::search_text)
        .Property("", &CUISearchControlByTextDialog::scope_label)
        .Property("", &CUISearchControlByTextDialog::scope_box);
}

CUISearchControlByTextDialog::CUISearchControlByTextDialog() {
    size = kDialogSize;
    abilities.Set(Ability::stay_on_top | Ability::system_control);
    abilities.Clear(kResizing);
    text.align = {TAlign::center, TAlign::center};
}

// A failed base set-up passes on its own code, and a child that cannot be created ends the set-up
// with -1.
int CUISearchControlByTextDialog::InitInstance() {
    if (const int result = CBaseDialog::InitInstance()) return result;
    caption_buttons.ShowButton(TSystemButtonID::minimize, false);
    caption_buttons.ShowButton(TSystemButtonID::maximize, false);
    caption.text = "Поиск элемента по тексту"_ansi;

    if (!(search_text = CreateChild<CComboBox>())) return -1;
    search_text->SetPos(kFieldX, kSearchTextY);
    search_text->SetSize(kFieldWidth, search_text->size.y);

    if (!(scope_label = CreateChild<CBaseControl>())) return -1;
    scope_label->SetPos(kLabelPos.x, kLabelPos.y);
    scope_label->SetSize(kFieldWidth, kLabelHeight);
    scope_label->draw_flags.Clear(ControlDraw::border | ControlDraw::header);
    scope_label->text.text = "Область поиска"_ansi;

    if (!(scope_box = CreateChild<CComboBox>())) return -1;
    scope_box->SetPos(kFieldX, kScopeY);
    scope_box->SetSize(kFieldWidth, scope_box->size.y);
    for (const char* scope : kSearchScopeTexts) scope_box->AddItem(scope);
    scope_box->state_flags.Set(ControlState::read_only);
    // The first scope is preselected, so GetScope has an answer before the user picks one.
    scope_box->text.text = kSearchScopeTexts[0];

    // A click reaches only the button, and a key that the box does not take climbs as another event.
    for (auto [member, title, y] :
         {std::tuple{&search_button, "Поиск"_ansi, kSearchButtonY}, {&cancel_button, "Отмена"_ansi, kCancelButtonY}}) {
        auto* button = CreateChild<CImageButton>();
        // The member must hold the button, since OnClick later tells the two buttons apart by
        // comparing pointers.
        if (!(*member = button)) return -1;
        button->caption.text = title;
        // Placed from the right edge: in a dialog 325 wide, a button 80 wide starts at 325 - 80 -
        // 10 = 235.
        button->SetPos(size.x - button->size.x - kButtonMargin, y);
        button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CUISearchControlByTextDialog::OnClick, this);
    }
    for (CComboBox* box : {search_text.Get(), scope_box.Get()}) {
        box->RegisterExternalHandler(EV_THIS_CONTROL_KEY_PRESS, &CUISearchControlByTextDialog::OnKey, this);
    }
    return 0;
}

// A box that no longer exists gives an empty query.
std::string CUISearchControlByTextDialog::GetQuery() const {
    return search_text ? search_text->text.text.c_str() : "";
}

std::string CUISearchControlByTextDialog::GetScope() const {
    return scope_box ? scope_box->text.text.c_str() : "";
}

// Without an event queue the request is dropped. The event carries neither query nor scope, so the
// dialog must still exist when its receiver asks for them.
void CUISearchControlByTextDialog::RequestSearch() {
    if (!g_toolkit.pEventQueue) return;
    auto request = MakeEvent(EV_UI_SEARCH, this, this, ProcessEventFlag::send_to_parent);
    SendEvent(&request);
}

int CUISearchControlByTextDialog::OnClick(CMouseEvent* event) {
    if (!event) return kNotHandled;
    const CBaseControl* clicked = event->cn_mouse_clicked_at;
    // The null test comes first because a null click would otherwise equal the reference of a
    // button that is gone.
    if (clicked && clicked == cancel_button.Get()) {
        // Closing destroys the dialog, so none of its members may be touched after this call.
        OnCloseButton();
        return 0;
    }
    if (clicked && clicked == search_button.Get()) {
        RequestSearch();
        return 0;
    }
    return kNotHandled;
}

// OnKey gets the key first and returns 0 for an Enter or Escape it accepts; the rest go on to the
// base dialog.
int CUISearchControlByTextDialog::OnAnyKeyPress(CKeyboardEvent* event) {
    if (OnKey(event) == 0) return 0;
    return CBaseDialog::OnAnyKeyPress(event);
}

int CUISearchControlByTextDialog::OnKey(CKeyboardEvent* event) {
    const auto* sender = event ? dynamic_cast<const CBaseControl*>(event->sender) : nullptr;
    // A key counts only when its sender is a control inside this dialog. A null event, or a sender
    // that is no control, is left unhandled.
    if (!sender || !sender->IsChildOf(this)) return kNotHandled;
    if (event->key == kKeyEnter) {
        RequestSearch();
        return 0;
    }
    if (event->key == kKeyEscape) {
        OnCloseButton();
        return 0;
    }
    return kNotHandled;
}
