/*
 * Runs a form's life from activation through its frames to deactivation, and copies or moves items
 * between forms. Activation restarts the clock, resets the blocks and finishes the transitions
 * before the controls refresh their data. Only then does it start the activation block, whose
 * commands run in later calls of `Update`. The result of `Update` tells the manager whether to
 * keep the form.
 */
#include "cl/ui/base/CForm.h"

#include "cl/core/ClientGlobals.h"
#include "cl/ui/CFormManager.h"
#include "engine/EngineInterface.h"
#include "engine/ILocBook.h"

CForm::~CForm() {
    // The form's own properties go first, then the fonts, blocks, transitions and controls, which is the order in
    // which the renderer sees their textures released.
    properties = CPropertyGroup();
    fonts.RemoveAll();
    blocks.RemoveAll();
    RemoveAllTransitions();
    RemoveAllControls();
}

CForm& CForm::operator=(const CForm& source) {
    if (this == &source) return *this;
    name = source.name;
    m_bOpen = source.m_bOpen;
    m_fStartTime = source.m_fStartTime;
    m_fElapsed = source.m_fElapsed;
    m_Input = source.m_Input;
    properties.Mirror(source.properties);
    blocks = source.blocks;
    fonts = source.fonts;

    RemoveAllControls();
    m_Controls = source.m_Controls;
    // A clone still refers to the source's form and listener. Both lists have the same order, so
    // the new listener is found by its place: the source's control 3 becomes control 3 here.
    for (CControl* control : m_Controls) {
        control->form = this;
        control->state = {};
        control->SetListener(m_Controls[source.m_Controls.IndexOf(control->GetListener())]);
    }

    RemoveAllTransitions();
    m_Transitions = source.m_Transitions;
    for (const FormTransition* running : source.m_Running) {
        m_Running.Add(m_Transitions[source.m_Transitions.IndexOf(running)]);
    }
    return *this;
}

void CForm::TakeItems(CForm& source) {
    // Moving a form into itself would never end, as each item taken from the front would be put
    // back at the end.
    if (this == &source) return;
    // The pointers to running transitions, focus and last click must go before the items they
    // point to leave.
    source.FinishTransitions();
    source.m_pFocus = nullptr;
    source.m_pLastClicked = nullptr;
    while (!source.m_Controls.IsEmpty()) AddControl(source.m_Controls.TakeAt(0));
    while (!source.m_Transitions.IsEmpty()) m_Transitions.Add(source.m_Transitions.TakeAt(0));
    while (!source.blocks.IsEmpty()) blocks.Add(source.blocks.TakeAt(0));
    while (!source.fonts.IsEmpty()) fonts.Add(source.fonts.TakeAt(0));
}

std::unique_ptr<CForm> CForm::CreateInstance() const {
    return std::make_unique<CForm>();
}

void CForm::Activate() {
    BeginActivation();
    UpdateFormData();
    StartActivationBlock();
}

void CForm::BeginActivation() {
    m_bOpen = true;
    UpdateTimer(true);
    ResetBlocks();
    FinishTransitions();
}

void CForm::Deactivate() {
    KillFocus();
    // This form will not see the buttons come up: a press left standing would click its control at the next
    // release of the button, wherever the pointer then is.
    for (CControl* control : m_Controls) control->state.Clear(FormControlState::LeftHeld | FormControlState::RightHeld);
    ResetBlocks();
    FinishTransitions();
    ExecuteBlock(EEvent::OnDeactivate, kFormElement);
    SendToAll(ControlEventId::FormDeactivated);
}

bool CForm::Update() {
    UpdateTimer(false);
    // The mouse comes before the blocks, so a block started by a click can run in the same frame.
    ProcessMouse();
    for (FormBlock* block : blocks) RunBlock(*block);
    StepTransitions();
    if (restart_alert.Get() != 0) ShowRestartNotice();
    return m_bOpen;
}

void CForm::SendToAll(ControlEventId id) {
    for (CControl* control : m_Controls) control->SendEvent(id);
}

void CForm::UpdateTimer(bool restart) {
    const float now = g_pTimer->GetTime();
    if (restart) m_fStartTime = now;
    m_fElapsed = now - m_fStartTime;
}

void CForm::ShowRestartNotice() {
    ILocBook* book = gm->LOC_GetBook();
    g_pFormManager->MessageBox(book->GetText("SYS_changes"), book->GetText("SYS_warning"));
    // Without this, `Update` would post the notice again the next time it runs.
    restart_alert.Set(0);
}
