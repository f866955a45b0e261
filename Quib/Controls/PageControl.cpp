/*
 * Shows one page at a time beneath a bar of tabs. A page joins when OnParentChanged finds a page
 * control as its parent: AttachToOwner creates its tab in the owner's header, and LeaveOwner later
 * hands the active place to a neighbour and destroys that tab. Tab presses, clicks, captions and
 * design commands lead to SetActivePage, which keeps m_activePage, the minimized flag of the
 * pages, the selected flag of the tabs and the events in step. Handlers run between its steps, so
 * pages and tabs are held by weak references and tested again.
 */
#include "Quib/Controls/PageControl.h"

#include "Quib/Controls/DesignMenuEntry.h"
#include "Quib/Controls/MenuItem.h"
#include "Quib/Controls/Rows.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "base/Text.h"

OBJ_WITH_PROPS_CPP_DECL(CPageControlHeaderItem);
OBJ_WITH_PROPS_CPP_DECL(CPageControlPage);
OBJ_WITH_PROPS_CPP_DECL(CPageControl);

namespace {

constexpr int kTabPadding = 12;

void ShowAsActive(CPageControlPage& page, bool active) {
    page.state_flags.Set(ControlState::minimized, !active);
    if (page.tab) page.tab->state_flags.Set(ControlState::selected, active);
}

CPageControlHeaderItem* TabUnderPointer(const CMouseEvent& event) {
    return dynamic_cast<CPageControlHeaderItem*>(event.cn_mouse_clicked_at);
}

}  // namespace

// The tab

void CPageControlHeaderItem::Register() {
    REGISTER_CLASS_INTERNAL(CPageControlHeaderItem, CHeaderItem, ECIF_GUI_PART);
}

CPageControlHeaderItem::CPageControlHeaderItem() {
    mouse_pointer = TMousePointerID::def_hand;
}

int CPageControlHeaderItem::OnMouseClick(CMouseEvent* event) {
    const DispatchScope scope;
    CHeaderItem::OnMouseClick(event);
    if (page) page->OnTabClick(event);
    return 0;
}

void CPageControlHeaderItem::Update() {
    CHeaderItem::Update();
    // The captions are compared at each update, so a later change of the page's caption also
    // reaches the tab, and a hidden tab catches up once it is visible. A caption measuring 40
    // gives a tab 52 wide.
    if (!IsVisible() || !page || caption.text == page->caption.text) return;
    caption.text = page->caption.text;
    if (CRendererWrapper* renderer = GetRendererWrapper()) size.x = renderer->MeasureText(&caption).x + kTabPadding;
}

// The page

void CPageControlPage::Register() {
    REGISTER_CLASS_INTERNAL(CPageControlPage, CBaseControl, ECIF_GUI_PART);
}

CPageControlPage::CPageControlPage() {
    draw_flags.Clear(ControlDraw::border | ControlDraw::header | ControlDraw::do_fill_alpha);
    // AttachToOwner takes a page without this flag for the active one, so a new page starts with
    // it set.
    state_flags.Set(ControlState::minimized);
    align = TAlign::client;
}

void CPageControlPage::OnDestroy() {
    // The tab is a child of the owner's header, so destroying the page's own children wouldn't
    // reach it.
    DestroyControl(tab);
    CBaseControl::OnDestroy();
}

void CPageControlPage::SetParent(CBaseControl* newParent) {
    const DispatchScope scope;
    CBaseControl::SetParent(newParent);
    // Taken out of the tree, it hears of no new parent, yet must not leave its tab behind in the old tab bar.
    if (IsAlive() && !parent && owner) {
        LeaveOwner();
        owner = nullptr;
    }
}

int CPageControlPage::OnParentChanged(CBaseEvent* event) {
    // Ignores the parent changes of other objects, and a parent that is already the owner, for
    // which the page would needlessly lose its tab and active place.
    if (event && event->sender == this && IsAlive() && parent != owner) {
        LeaveOwner();
        // LeaveOwner runs activation handlers, which may destroy this page.
        if (IsAlive()) AttachToOwner();
    }
    return CBaseControl::OnParentChanged(event);
}

void CPageControlPage::LeaveOwner() {
    // Activating the neighbour minimizes this page. Restoring the flag lets an active page that
    // moves to another control become active there, if that control has no active page.
    const bool wasMinimized = Is(ControlState::minimized);
    if (owner) owner->ActivateNeighbourPage(this);
    state_flags.Set(ControlState::minimized, wasMinimized);
    // Last, because ActivateNeighbourPage looks for the neighbours starting from this tab.
    DestroyControl(tab);
}

void CPageControlPage::AttachToOwner() {
    if (!(owner = dynamic_cast<CPageControl*>(parent))) return;
    if (owner->header && (tab = owner->header->CreateChild<CPageControlHeaderItem>())) {
        tab->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_DOWN, &CPageControlPage::OnTabMouseDown, this);
        tab->page = this;
    }
    // A form file tells the active page only by this flag.
    if (Is(ControlState::minimized)) return;
    // Set first, so that the page stays out of sight if the owner already shows another;
    // SetActivePage clears it again.
    state_flags.Set(ControlState::minimized);
    if (!owner->GetActivePage()) owner->SetActivePage(this);
}

int CPageControlPage::OnTabClick(CMouseEvent* event) {
    const CPageControlHeaderItem* clicked = TabUnderPointer(*event);
    if (!owner || !clicked) return kNotHandled;
    owner->SetActivePage(clicked->page);
    return 0;
}

int CPageControlPage::OnTabMouseDown(CMouseEvent* event) {
    // The press activates before the click arrives. The click on the same tab then finds the page
    // active and SetActivePage returns at once, so the events aren't repeated.
    if (!owner || !TabUnderPointer(*event) || !IsLeftButtonAlone(event->butons)) return kNotHandled;
    owner->SetActivePage(this);
    return 0;
}

void CPageControlPage::OnDesignPopUp(CDesignPopUp* menu) {
    if (owner) owner->OnDesignPopUp(menu);
}

// The control

void CPageControl::Register() {
    REGISTER_CLASS_INTERNAL(CPageControl, CBaseControl, ECIF_GUI_DEFAULT)
        .Palette("Additional")
        .Property("im_checked", &CPageControl::header)  // the name that form files know it by
        .Event(EVENT_INFO(EV_THIS_CONTROL_SELECT_ITEM, "OnActivatePage", PFN_PAGE_CONTROL_PAGE_NOTIFICATION))
        .Event(EVENT_INFO(EV_THIS_CONTROL_DESELECT_ITEM, "OnDeActivatePage", PFN_PAGE_CONTROL_PAGE_NOTIFICATION));
}

CPageControl* CPageControl::CreatePageControl(CBaseControl* parent) {
    auto* control = CreateControl<CPageControl>(nullptr);
    if (!control) return nullptr;
    control->SetAlign(TAlign::client);
    control->SetParent(parent);
    return control;
}

CPageControl::CPageControl() {
    size = {200, 400};
    draw_flags.Clear(ControlDraw::header);
}

int CPageControl::InitInstance() {
    if (const int error = CBaseControl::InitInstance()) return error;
    return (header = CreateChild<CHeader>()) ? 0 : -1;
}

CPageControlPage* CPageControl::AddPage(const char* pageCaption, bool activate) {
    // Weak, because the handlers that SetActivePage runs may destroy the page; the caller then
    // gets null.
    const WeakRef<CPageControlPage> page = CreateChild<CPageControlPage>();
    if (!page) return nullptr;
    page->caption.text.Assign(pageCaption);
    if (activate || !m_activePage) SetActivePage(page);
    return page;
}

void CPageControl::SetActivePage(CPageControlPage* page) {
    if (page == m_activePage) return;
    const DispatchScope scope;
    if (m_activePage) OnDeActivatePage(m_activePage);
    // Tested again, since the handler just run may have destroyed the page.
    if (m_activePage) ShowAsActive(*m_activePage, false);
    // Changed between the two events: GetActivePage gives the old page during OnDeActivatePage and
    // the new one during OnActivatePage.
    m_activePage = page;
    if (!m_activePage) return;
    ShowAsActive(*page, true);
    OnActivatePage(page);
}

void CPageControl::ActivatePageByCaption(const char* pageCaption) {
    if (!pageCaption || !header) return;
    const CBaseControl* tab = header->FindChild(pageCaption, CPageControlHeaderItem::kClassName);
    if (tab) SetActivePage(static_cast<const CPageControlHeaderItem*>(tab)->page);
}

void CPageControl::ActivateNeighbourPage(const CPageControlPage* page) {
    if (page != m_activePage) return;
    if (const CPageControlHeaderItem* tab = FindTabOfPage(page)) {
        // With tabs A, B and C, A takes over when B leaves, and B when A leaves.
        for (const Step step : {Step::Previous, Step::Next}) {
            const auto* neighbour = FindChildFrom<CPageControlHeaderItem>(*header, tab, step);
            if (neighbour) return SetActivePage(neighbour->page);
        }
    }
    m_activePage = nullptr;
}

CPageControlHeaderItem* CPageControl::FindTabOfPage(const CPageControlPage* page) const {
    if (!header) return nullptr;
    for (CPageControlHeaderItem* tab : header->ChildrenOf<CPageControlHeaderItem>()) {
        if (tab->page == page) return tab;
    }
    return nullptr;
}

void CPageControl::OnActivatePage(CPageControlPage* page) {
    state_flags.Clear(ControlState::minimized);
    CallExternalHandler(EV_THIS_CONTROL_SELECT_ITEM, page);
}

void CPageControl::OnDeActivatePage(CPageControlPage* page) {
    state_flags.Set(ControlState::minimized);
    CallExternalHandler(EV_THIS_CONTROL_DESELECT_ITEM, page);
}

void CPageControl::OnDesignPopUp(CDesignPopUp* menu) {
    if (CMenuItem* custom = GetCustomDesignEntry(menu)) AddPageMenuItems(*custom);
}

void CPageControl::AddPageMenuItems(CMenuItem& entry) {
    const auto addCommand = [this](CMenuItem* menu, const char* title, auto handler) {
        CMenuItem* item = menu ? menu->AddSubItem(title, kNoEventCode) : nullptr;
        if (item) item->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, handler, this);
    };
    CMenuItem* pages = nullptr;
    for (const CPageControlPage* page : ChildrenOf<CPageControlPage>()) {
        // Made with the first page, so a control without pages offers "New Page" alone.
        if (!pages) pages = entry.AddSubItem("Active Page", kNoEventCode);
        addCommand(pages, page->caption.text.c_str(), &CPageControl::ActivatePageFromMenu);
    }
    addCommand(&entry, "New Page", &CPageControl::NewPageFromMenu);
}

int CPageControl::ActivatePageFromMenu(CBaseEvent* event) {
    const auto* item = dynamic_cast<const CMenuItem*>(event ? event->sender : nullptr);
    if (!item) return kNotHandled;
    // The entries carry the page captions, and the chosen one is traced back to its page by that
    // text.
    ActivatePageByCaption(item->caption.text.c_str());
    return 0;
}

int CPageControl::NewPageFromMenu(CBaseEvent* /*event*/) {
    if (CPageControlPage* page = AddPage("", true)) {
        // The name is built from the class name without its leading C, and serves as both caption
        // and object name. The tab takes it over at its next update.
        page->caption.text = g_toolkit.pObjectManager->MakeUniqueName(SkipCommonPrefix("C", page->GetClassName()));
        page->SetName(page->caption.text.c_str());
    }
    return 0;
}
