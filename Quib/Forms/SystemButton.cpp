/*
 * Makes the small buttons in a form's header, lines them up and routes their clicks. A click runs
 * from the button's OnMouseClick to the list that owns it and on to the form's OnSystemButton. The
 * list refers to its buttons weakly, and they point back to it plainly until its destructor clears
 * that pointer. Showing or hiding a button does not move the others; that takes a call of Layout.
 */
#include "Quib/Forms/SystemButton.h"

#include "Quib/Forms/BaseForm.h"
#include "Quib/PropSystem/Registration.h"

OBJ_WITH_PROPS_CPP_DECL(CSystemButton);

namespace {

constexpr int kMargin = 2;  // above and below a button
constexpr int kGap = 4;

}  // namespace

void CSystemButton::Register() {
    using enum TSystemButtonID;
    RegisterEnum<TSystemButtonID>("TSystemButtonID", {{"uncknown", uncknown},
                                                      {"close", close},
                                                      {"minimize", minimize},
                                                      {"maximize", maximize},
                                                      {"normalize", normalize},
                                                      {"help", help}});
    REGISTER_CLASS_INTERNAL(CSystemButton, CImageButton, ECIF_GUI_PART);
}

CSystemButton::CSystemButton() {
    // The form paints these buttons itself in DrawChildren, where the same flags also choose the
    // area to which they are clipped.
    draw_flags.Set(ControlDraw::draw_by_desktop | ControlDraw::include_header_area |
                   ControlDraw::include_scrollbars_area);
    abilities.Set(kUnscrolled | Ability::no_accept_focus);
    window_color = WithAlphaByte(window_color, 0xff);
    design_mode_flags = {};
}

int CSystemButton::OnMouseClick(CMouseEvent* event) {
    const DispatchScope scope;
    CImageButton::OnMouseClick(event);
    // The base class may run handlers that destroy the button or its list, so both are checked
    // again before the click is passed on.
    if (IsAlive() && owner_list) owner_list->OnButtonClick(event);
    return 0;
}

CSystemButtonList::~CSystemButtonList() {
    // The list is a member of the form and is destroyed before the form's base classes, so buttons
    // can outlive it.
    for (CSystemButton* button : m_buttons) {
        if (button) button->owner_list = nullptr;
    }
}

CSystemButton* CSystemButtonList::CreateButton(TImageListImageID image) {
    auto* button = CreateControl<CSystemButton>(nullptr);
    if (!button) return nullptr;
    button->im_default->SetFromSharedImage(image);
    button->im_default->align = kStretched;
    button->owner_list = this;
    return button;
}

CSystemButton* CSystemButtonList::AddButton(TSystemButtonID id, TImageListImageID image, TEventCode code) {
    CSystemButton* button = CreateButton(image);
    if (!button) return nullptr;
    button->id = id;
    button->event_code = code;
    // Attached only after the id, the code and the owner are in place.
    button->SetParent(m_form);
    m_buttons.emplace_back(button);
    return button;
}

CSystemButton* CSystemButtonList::FindButton(TSystemButtonID id) const {
    // Searches from the newest, so of two buttons with the same id the one added last is found.
    // Destroyed ones are skipped.
    for (auto entry = m_buttons.rbegin(); entry != m_buttons.rend(); ++entry) {
        if (*entry && (*entry)->id == id) return *entry;
    }
    return nullptr;
}

void CSystemButtonList::ShowButton(TSystemButtonID id, bool show) {
    if (CSystemButton* button = FindButton(id)) button->state_flags.Set(ControlState::hidden, !show);
}

void CSystemButtonList::SetAlign(TStdAlign align) {
    m_align = align;
    Layout();
}

void CSystemButtonList::Layout() {
    if (!m_form) return;
    // A header 20 high gives a side of 16 and a pitch of 20. In a header 600 wide, right-aligned,
    // close lies at 580, maximize at 560 and minimize at 540; hidden buttons take no slot.
    const int side = WrappingSub(m_form->header_height, 2 * kMargin);
    const int pitch = WrappingAdd(side, kGap);
    int x = m_align.horz == TAlign::right ? m_form->GetClientRect(kHeaderArea).Width() : 0;
    for (auto entry = m_buttons.rbegin(); entry != m_buttons.rend(); ++entry) {
        CSystemButton* button = *entry;
        if (!button || !button->IsVisible()) continue;
        // `x` is a button's left edge, so aligning right steps before placing and aligning left
        // steps afterwards.
        if (m_align.horz == TAlign::right) x = WrappingSub(x, pitch);
        button->pos = {x, kMargin};
        button->size = {side, side};
        if (m_align.horz == TAlign::left) x = WrappingAdd(x, pitch);
    }
}

void CSystemButtonList::OnButtonClick(CBaseEvent* event) {
    auto* button = dynamic_cast<CSystemButton*>(event->sender);
    if (button && m_form) m_form->OnSystemButton(button);
}
