/*
 * Keeps a small form in step with two engine variables: one box is bound to "game_debugentities",
 * the others mirror the bits of "game_debugentitiesfilter". The filter variable is the only place
 * where the choice is kept, so the boxes are read from it when the form is made, after a button's
 * click and now and then while the form is visible. Clicks go the other way and change the
 * variable. m_bRefreshing keeps the two directions apart. The derived form shares all of this and
 * differs in how it closes.
 */
#include "cl/Quib/GameEditor/EntDebugPanel.h"

#include "Quib/Controls/Button.h"
#include "Quib/Controls/CheckBox.h"
#include "Quib/PropSystem/EnumTypes.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "cl/Quib/GameEditor/GameWorld.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/Quib/QXControls/xCVarCheckBox.h"
#include "engine/IEngineCvars.h"

OBJ_WITH_PROPS_CPP_DECL(CEntDebugPanel);
OBJ_WITH_PROPS_CPP_DECL(CEntDebugPanelEx);

namespace {

constexpr const char kFilterVariable[] = "game_debugentitiesfilter";
constexpr TPoint2D kPanelSize{440, 240};
constexpr TPoint2D kPanelPos{10, 100};
constexpr int kButtonsY = 8;
constexpr int kFirstButtonX = 160;
constexpr int kButtonGap = 10;
constexpr int kNarrowerButton = 30;
constexpr int kColumns = 4;
constexpr int kCheckWidth = 90;
constexpr int kRowHeight = 18;
constexpr TPoint2D kFirstCheck{10, 50};

int32_t ReadFilter() {
    return gm->pCvars->GetInt(kFilterVariable);
}

void WriteFilter(int32_t filter) {
    gm->pCvars->SetInt(kFilterVariable, filter);
}

}  // namespace

void CEntDebugPanel::Register() {
    REGISTER_TOOL_CLASS(CEntDebugPanel, CBaseForm, ECIF_GUI_TOOL);
}

void CEntDebugPanelEx::Register() {
    REGISTER_TOOL_CLASS(CEntDebugPanelEx, CEntDebugPanel, ECIF_GUI_DEFAULT);
}

int CEntDebugPanel::InitInstance() {
    if (const int result = CBaseForm::InitInstance()) return result;
    // The panel is refused without a world, since the filter has nothing to act on; a result other
    // than 0 means failure here.
    IGameWorld* world = CurrentWorld();
    if (!world) return -1;
    if (!world->IsEditorReady()) world->PrepareEditor();
    close_action = TBaseFormCloseAction::hide;
    // A window of the developer's tools, which keeps its clicks in design mode.
    abilities.Set(Ability::system_control);
    SetSize(kPanelSize.x, kPanelSize.y);
    SetPos(kPanelPos.x, kPanelPos.y);
    caption.text = "Game Debug Draw Entitiyes Control";

    if ((chb_show = CreateControl<CCvarCheckBox>(this))) {
        chb_show->SetPos(10, 10);
        chb_show->caption.text = "Show Debug Entities";
        chb_show->cvar = "game_debugentities";
    }
    const std::pair<WeakRef<CButton>*, const char*> buttons[] = {
        {&bt_select_all, "Sel All"}, {&bt_deselect_all, "DeSel All"}, {&bt_toggle_all, "Toggle All"}};
    // A button of default width w ends up w - 30 wide with a gap of 10 after it, so the next one
    // starts w - 20 further right: 160, 140 + w, 120 + 2w.
    for (int x = kFirstButtonX, tag = kSelectAll; const auto& [button, title] : buttons) {
        if (!(*button = CreateControl<CButton>(this))) continue;
        CButton& made = **button;
        made.caption.text = title;
        made.tag = tag++;
        made.SetSize(made.size.x - kNarrowerButton, made.size.y);
        made.SetPos(x, kButtonsY);
        made.RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CEntDebugPanel::OnFilterButton, this);
        x += made.size.x + kButtonGap;
    }
    RefreshFilterChecks();
    return 0;
}

// Visibility is tested first, so a hidden panel neither asks the timer nor touches the boxes.
void CEntDebugPanel::Update() {
    if (IsVisible() && m_Refresh.IsDue()) RefreshFilterChecks();
    CBaseForm::Update();
}

// Makes the boxes that are still missing and sets the state of all from the filter, so it may be
// called at any time. Without the enumeration the count is 0 and boxes made earlier stay as they
// are.
void CEntDebugPanel::RefreshFilterChecks() {
    if (m_bRefreshing) return;
    // Setting a box's state calls its handler, which must then leave the filter alone.
    m_bRefreshing = true;
    const auto* types = dynamic_cast<const CEnumVariableType*>(FindRegisteredType("TEntityType"));
    const int count = types ? std::min(types->GetValues().GetCount(), kMaxTypes) : 0;
    const int32_t filter = types ? ReadFilter() : 0;
    for (int index = 0; index < count; ++index) {
        const CEnumValueList::Entry& type = types->GetValues()[index];
        WeakRef<CCheckBox>& box = type_checks[static_cast<size_t>(index)];
        if (!box) {
            // Leaves the loop but not the method, so that the flag below is still cleared; the
            // next refresh tries again.
            if (!(box = CreateControl<CCheckBox>(this))) break;
            // Index 5 gives column 1 and row 1, which is x = 1 * 90 + 10 = 100 and y = 1 * 18 + 50
            // = 68.
            box->SetPos(index % kColumns * kCheckWidth + kFirstCheck.x, index / kColumns * kRowHeight + kFirstCheck.y);
            box->SetSize(kCheckWidth, box->size.y);
            box->caption.text = type.name;
            box->tag = type.value;
            box->RegisterExternalHandler(EV_THIS_CONTROL_CHECK_STATE_CHANGED, &CEntDebugPanel::OnFilterCheckChanged,
                                         this);
        }
        // One shared bit is enough for a check: with filter 5, the numbers 1 and 4 are checked and
        // 2 is not.
        box->SetCheckState((type.value & filter) != 0 ? TCheckBoxState::checked : TCheckBoxState::unchecked);
    }
    m_bRefreshing = false;
}

void CEntDebugPanel::OnFilterCheckChanged(CCheckBox* box) {
    if (m_bRefreshing || !box) return;
    // Flips the type's bits and leaves the others alone: a tag of 4 turns filter 5 into 1, and a
    // second click brings back 5.
    WriteFilter(ReadFilter() ^ box->tag);
}

int CEntDebugPanel::OnFilterButton(CBaseControl* sender) {
    const auto* button = dynamic_cast<const CButton*>(sender);
    if (!button) return -1;
    switch (button->tag) {
        case kSelectAll:
            // -1 has all 32 bits set, including those that no box stands for.
            WriteFilter(-1);
            break;
        case kDeselectAll:
            WriteFilter(0);
            break;
        case kToggleAll:
            WriteFilter(~ReadFilter());
            break;
        default:
            break;
    }
    // Shows the new filter at once instead of at the timer's next turn.
    RefreshFilterChecks();
    return 0;
}

int CEntDebugPanelEx::InitInstance() {
    const int result = CEntDebugPanel::InitInstance();
    // Has to follow the base class, which sets the action to hide.
    if (result == 0) close_action = TBaseFormCloseAction::free;
    return result;
}

int CEntDebugPanelEx::Close() {
    gm->pCvars->SetInt("cl_show_ui_editor", 0);
    return CEntDebugPanel::Close();
}
