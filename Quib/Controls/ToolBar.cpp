/*
 * Lays a tool bar's visible children out in rows and passes presses on its buttons to whoever
 * listens. `Update` lets the base update first, then places the children from left to right, and
 * with `auto_size` takes the height from the positions just set. A press goes from the button to
 * the bar's `OnToolButtonClick`, which calls the handler table, and only then to the flat button's
 * own handling. In the form designer, a menu item leads to `AddNewButton`.
 */
#include "Quib/Controls/ToolBar.h"

#include "Quib/Controls/DesignMenuEntry.h"
#include "Quib/Controls/MenuItem.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/PropSystem/Registration.h"
#include "base/Math.h"

namespace {

// Keeps a bar with no visible children from shrinking to nothing.
constexpr int kMinHeight = 10;

constexpr HandlerPrototype kToolButtonHandler{"PFN_CONTROL_NOTIFICATION",
                                              "int %s( CToolBarToolButton * pButton, CMouseEvent * pEvent )"};

}  // namespace

OBJ_WITH_PROPS_CPP_DECL(CToolBarToolButton);

void CToolBarToolButton::Register() {
    REGISTER_CLASS_INTERNAL(CToolBarToolButton, CFlatButton, ECIF_GUI_DEFAULT).Palette("Additional");
}

int CToolBarToolButton::OnMouseDown(CMouseEvent* event) {
    if (auto* bar = dynamic_cast<CToolBar*>(parent)) bar->OnToolButtonClick(this, event);
    // The bar's handler may have destroyed this button; a dismantled button takes no press.
    return IsAlive() ? CFlatButton::OnMouseDown(event) : 0;
}

OBJ_WITH_PROPS_CPP_DECL(CToolBar);

void CToolBar::Register() {
    REGISTER_CLASS_INTERNAL(CToolBar, CBaseControl, ECIF_GUI_PART)
        .Palette("Additional")
        .Event(EVENT_INFO(EV_TOOL_BAR_TOOL_BUTTON_CLICK, "OnToolButtonClick", kToolButtonHandler));
}

CToolBar::CToolBar() {
    draw_flags.Clear(ControlDraw::header);
    // With `auto_size` set below, the height of 30 lasts only until the first `Update` while the
    // bar is visible.
    size = {220, 30};
    state_flags.Set(ControlState::auto_size);
}

CToolBarToolButton* CToolBar::AddToolButton(TEventCode code, const char* buttonCaption, const char* imageFile) {
    // The cast also gives null for a control of another type, so callers get either a usable
    // button or null.
    auto* button = dynamic_cast<CToolBarToolButton*>(CreateControl("CControlToolBarButton", this));
    if (!button) return nullptr;
    if (imageFile) button->im_default->SetFileName(imageFile);
    if (buttonCaption) button->caption.text.Assign(buttonCaption);
    button->event_code = code;
    return button;
}

int CToolBar::AddNewButton(CBaseEvent* /*event*/) {
    if (CToolBarToolButton* button = AddToolButton(kNoEventCode, "", nullptr)) {
        const TSmartStr name = g_toolkit.pObjectManager->MakeUniqueName(button->GetClassName());
        button->SetName(name.c_str());
        button->caption.text = name;
    }
    return 0;
}

void CToolBar::AddCustomDesignItems(CDesignPopUp* menu) {
    CMenuItem* custom = GetCustomDesignEntry(menu);
    if (CMenuItem* item = custom ? custom->AddSubItem("ToolButton", kNoEventCode) : nullptr) {
        item->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CToolBar::AddNewButton, this);
    }
}

void CToolBar::OnDesignPopUp(CDesignPopUp* menu) {
    AddCustomDesignItems(menu);
}

int CToolBar::OnToolButtonClick(CToolBarToolButton* button, CMouseEvent* event) {
    return GetHandlerTable().Call(EV_TOOL_BAR_TOOL_BUTTON_CLICK, {.object = button, .event = event}).value_or(0);
}

void CToolBar::Update() {
    CBaseControl::Update();
    if (IsVisible()) ArrangeButtons();
}

void CToolBar::ArrangeButtons() {
    const int width = GetClientRect(kClientArea).Width();
    TPoint2D cursor;
    int rowHeight = 0;
    int rowStart = 0;
    bool hasWrapped = false;

    for (int index = 0; index < children.Count(); ++index) {
        CBaseControl& child = *children[index];
        // A hidden child takes no room and keeps its old position.
        if (!child.IsVisible()) continue;
        // A child that does not fit still counts for the height of the row that it ends.
        rowHeight = Max(rowHeight, child.size.y);
        // With a width of 100 and children of 40x20, 40x30 and 40x24, the third would end at 120.
        // The first row is closed with height 30, which puts the first child at y 5, and the third
        // starts the next row at {0, 30}.
        if ((cursor + child.size).x > width) {
            CenterRow(rowStart, index, cursor.y, rowHeight);
            cursor = {0, WrappingAdd(cursor.y, rowHeight)};
            rowStart = index;
            rowHeight = child.size.y;
            hasWrapped = true;
        }
        child.pos = cursor;
        cursor.AddPoint({child.size.x, 0});
    }
    // The last of several rows hangs from its top edge.
    if (!hasWrapped) CenterRow(0, children.Count(), 0, rowHeight);
    // Must come after the rows are placed, since it reads the children's positions.
    if (Is(ControlState::auto_size)) FitHeightToChildren();
}

// `end` is exclusive, and x stays as `ArrangeButtons` set it.
void CToolBar::CenterRow(int first, int end, int top, int height) {
    for (int index = first; index < end; ++index) {
        CBaseControl& child = *children[index];
        if (child.IsVisible()) child.pos.y = WrappingAdd(top, WrappingSub(height, child.size.y) / 2);
    }
}

void CToolBar::FitHeightToChildren() {
    int bottom = kMinHeight;
    for (const CBaseControl* child : children) {
        if (child->IsVisible()) bottom = Max(bottom, (child->pos + child->size).y);
    }
    SetSize(size.x, bottom);
}
