// What the designer does with its context menu.

#include "Quib/DeskTop/DeskTop.h"
#include "Quib/GUIEditor/DesignPopUp.h"
#include "Quib/GUIEditor/GUIEditor.h"
#include "Quib/GUIShared/Toolkit.h"

namespace {

constexpr FindFlags kPickFlags = FindFlag::Descend | FindFlag::SkipParts;

}  // namespace

void CGUIEditorMainForm::ShowDesignPopUp() {
    popup_control = nullptr;
    if (!design_popup) return;
    // A second right release closes an open menu.
    if (design_popup->IsVisible()) return design_popup->Close();

    CBaseControl* control = ControlAt(popup_point, kPickFlags);
    if (!control || IsOwnWindowOfTopForm(control)) return;
    popup_control = control;

    for (CMenuItem* item : {design_popup->mi_clear.Get(), design_popup->mi_copy.Get(), design_popup->mi_cut.Get(),
                            design_popup->mi_copy_to_desktop.Get()}) {
        if (item) item->SetDisabled(selection.IsEmpty());
    }
    if (design_popup->mi_paste) design_popup->mi_paste->SetDisabled(!ClipboardHasControls());
    if (CMenuItem* custom = design_popup->mi_custom) {
        if (CPopUpMenu* menu = custom->GetSubMenu()) menu->DestroyChildren(CMenuItem::kClassName);
        control->OnDesignPopUp(design_popup);
        if (!design_popup || !custom->IsAlive()) return;
        custom->SetDisabled(!custom->sub_menu || custom->sub_menu->GetMenuItemCount() == 0);
    }
    const TPoint2D onScreen = ClientToScreen(popup_point);
    design_popup->PopUp(onScreen.x, onScreen.y);
}

int CGUIEditorMainForm::OnDesignPopUpClick(CMouseEvent* event) {
    const auto* item = event ? dynamic_cast<const CMenuItem*>(event->sender) : nullptr;
    if (!item) return -1;
    switch (item->event_code) {
        case CDesignPopUp::kCut:
            CutControls(selection);
            return 0;
        case CDesignPopUp::kCopy:
            CopyControls(selection);
            return 0;
        case CDesignPopUp::kClear:
            DeleteControls(selection);
            return 0;
        case CDesignPopUp::kPaste:
            if (CBaseControl* target = popup_control) {
                // Positions count in the client area, so the copied corner lands on the click.
                const TPoint2D inTarget = target->ScreenToClient(ClientToScreen(popup_point));
                const TPoint2D at = inTarget - target->GetClientOrigin() - copy_origin;
                PasteControls(target, at.x, at.y);
            }
            return 0;
        case CDesignPopUp::kCopyToDeskTop:
            CopyControls(selection);
            PasteControls(g_toolkit.pDeskTopControl, 0, 0);
            break;
        case CDesignPopUp::kSelectAll:
            SelectChildren();
            break;
        case CDesignPopUp::kDeselect:
            ClearSelection();
            break;
        case CDesignPopUp::kBringToFront:
            ChangeZOrder(0);
            break;
        case CDesignPopUp::kSendToBack:
            ChangeZOrder(1);
            break;
        default:
            break;
    }
    return -1;
}

void CGUIEditorMainForm::ChangeZOrder(int mode) {
    CBaseControl* control = popup_control;
    CBaseControl* holder = control ? control->parent : nullptr;
    if (!holder || (mode != 0 && mode != 1)) return;
    const int from = holder->children.IndexOf(control);
    if (from < 0) return;
    holder->MoveChild(from, mode == 0 ? holder->children.Count() - 1 : 0);
}
