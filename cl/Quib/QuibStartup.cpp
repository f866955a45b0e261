/*
 * Brings the toolkit up and takes it down, each in a fixed order. Start-up installs the hooks,
 * creates the renderer, initializes the library, registers the types, and only then creates the
 * desktop, whose class is one of those types. The scripted forms reach the toolkit through
 * g_pFormToolkit, which is set once the desktop has been created; its object passes their notices
 * on as desktop events. Shutdown cuts that link first, then takes down the manager, and deletes
 * the renderer last. The renderer's pointer is held in two places, which must be set and cleared
 * together.
 */
#include "cl/Quib/QuibStartup.h"

#include "Quib/EventSystem/Notice.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/ObjectManager.h"
#include "Quib/PropSystem/TypesList.h"
#include "Quib/RendererWrapper/MousePointer.h"
#include "Quib/RendererWrapper/RendererWrapper.h"
#include "cl/Quib/GameEditor/EntDebugPanel.h"
#include "cl/Quib/GameEditor/EntEditorViewedFromEditor.h"
#include "cl/Quib/GameEditor/EntityInspectorForm.h"
#include "cl/Quib/GameEditor/EntityPropertysForm.h"
#include "cl/Quib/GameEditor/LuaDebuggerForm.h"
#include "cl/Quib/GameEditor/MainGameEditorForm.h"
#include "cl/Quib/GameEditor/OpenDoorsForm.h"
#include "cl/Quib/GameEditor/PlayerInfoForm.h"
#include "cl/Quib/GameEditor/RoomsInspectorForm.h"
#include "cl/Quib/GameEditor/SampleEditor.h"
#include "cl/Quib/QXControls/DebugDeskTopStatusPanel.h"
#include "cl/Quib/QXControls/DornaDesignUIPopUp.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/Quib/QXControls/xCVarCheckBox.h"
#include "cl/Quib/SpecificFiles/EngineValueTypes.h"
#include "cl/Quib/SpecificFiles/ToolkitHooks.h"
#include "cl/Quib/ui_support/BlockNodes.h"
#include "cl/Quib/ui_support/ControlNodes.h"
#include "cl/Quib/ui_support/EditorNodes.h"
#include "cl/Quib/ui_support/FontDialog.h"
#include "cl/Quib/ui_support/FontNodes.h"
#include "cl/Quib/ui_support/ModifierNodes.h"
#include "cl/Quib/ui_support/PropertyNodes.h"
#include "cl/Quib/ui_support/SearchControlDialog.h"
#include "cl/Quib/ui_support/TransitionNodes.h"
#include "cl/Quib/ui_support/UIEditorControl.h"
#include "cl/Quib/ui_support/UIEditorForm.h"
#include "cl/Quib/ui_support/UIPropEditors.h"
#include "cl/ui/base/IFormToolkit.h"
#include "engine/AppWindowInfo.h"
#include "engine/CSysTimer.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineAllocator.h"

// Declarations are enough here, as Notify only casts its void pointer to pointers to these types.
class CControl;
class CForm;

namespace {

constexpr size_t kQuibTagSize = 1024 * 1024;

/// The client's own toolkit classes, each after its parent, in the order that the start-up keeps.
constexpr void (*kRegistrations[])() = {
    CCvarCheckBox::Register,
    // The form editor: its rows, its value editors, the panel and its window.
    CDefaultVarTreeNode::Register,
    CProperyGroupInfoTreeNode::Register,
    CFormsInfoTreeNode::Register,
    CFormInfoTreeNode::Register,
    CPropertyInfoTreeNode::Register,
    CUIFontInfoTreeNode::Register,
    CUIFontsInfoTreeNode::Register,
    CTransitionInfoTreeNode::Register,
    CTransitionsInfoTreeNode::Register,
    CControlInfoTreeNode::Register,
    CControlsInfoTreeNode::Register,
    CActionsInfoTreeNode::Register,
    CActionInfoTreeNode::Register,
    CActionModifierTreeNode::Register,
    CActionModifiersTreeNode::Register,
    CSelRootTreeNode::Register,
    CMSPropertyInfoTreeNode::Register,
    CBlocksInfoTreeNode::Register,
    CBlockInfoTreeNode::Register,
    CBlockCommandsInfoTreeNode::Register,
    CBlockCommandInfoTreeNode::Register,
    CUnknownUIPropEditorControl::Register,
    CFloatUIPropEditorControl::Register,
    CIntUIPropEditorControl::Register,
    CTextUIPropEditorControl::Register,
    CColorUIPropEditorControl::Register,
    CImageUIPropEditorControl::Register,
    CBoolUIPropEditorControl::Register,
    CFontUIPropEditorControl::Register,
    CSelectControlNameEditorControl::Register,
    CUIFontPreviewPanel::Register,
    COpenUIFontDialog::Register,
    CUISearchControlByTextDialog::Register,
    CUIEditorControl::Register,
    CUIEditorForm::Register,
    CDornaDesignUIPopUp::Register,
    // The game editor and the debugging tools.
    CRoomsInspectorForm::Register,
    CEntityInspectorForm::Register,
    CPlayerInfoForm::Register,
    CEntDebugPanel::Register,
    CEntDebugPanelEx::Register,
    CMainGameEditorForm::Register,
    CXSAEditorForm::Register,
    CSM_VarEditorControl::Register,
    CXSA_VarEditorControl::Register,
    CEntEditorViewedFromEditor::Register,
    CDebugDeskTopStatusPanel::Register,
    CDornaDeskTop::Register,
    CEntityPropertysForm::Register,
    COpenDoorsForm::Register,
    CLuaDebuggerForm::Register,
    CLuaDebuggerAdvEditExPanel::Register,
    CLuaDebugAdvEditEx::Register,
};

/// The toolkit as the scripted forms see it.
class FormToolkit final : public IFormToolkit {
    platform::Point GetMousePos() override {
        const TPoint2D position = GetRendererWrapper()->GetMousePointer()->GetMousePos();
        return {position.x, position.y};
    }

    bool IsWindowAt(platform::Point position) override {
        // Without a desktop there are no windows, so the answer is false.
        CDornaDeskTop* desktop = GetDornaDeskTop();
        return desktop && desktop->IsWindowAt({position.x, position.y});
    }

    // The notice tells what the sender is: a CControl for ControlAdded and ControlRemoved, a CForm
    // for the rest. The casts can't check this, so a new notice about a control needs its own
    // branch.
    void Notify(DesktopNotice notice, void* sender) override {
        // The values of DesktopNotice must equal the matching event codes, because the number is
        // passed on unchanged.
        const auto code = static_cast<TEventCode>(notice);
        if (notice == DesktopNotice::ControlAdded) {
            NotifyDeskTop<CControl>(code, static_cast<CControl*>(sender));
        } else if (notice == DesktopNotice::ControlRemoved) {
            // A removal goes to all controls, not just to the desktop, since others may hold a
            // pointer to the control too.
            NotifyDeskTop<CControl>(code, static_cast<CControl*>(sender), kToAllControls);
        } else {
            NotifyDeskTop<CForm>(code, static_cast<CForm*>(sender));
        }
    }
};

// With constinit the object is ready before any dynamic initialization runs, so its address can be
// handed out at any time.
constinit FormToolkit g_formToolkit;

void PrintSummary(const TToolkitContext& context, float seconds) {
    gm->DPrintf("%s", "");
    gm->DPrintf("Quib System Initialized in %f seconds", static_cast<double>(seconds));
    gm->DPrintf("Status");
    gm->DPrintf("%d Objects Created", context.pObjectManager->GetCount());
    gm->DPrintf("%d Types Registred", context.pTypesList->GetCount());
    gm->DPrintf("%s", "");
}

}  // namespace

// The order of the steps matters: each one uses what those before it have set up.
void Initialize_Quib() {
    CSysTimer stopwatch;
    stopwatch.Update();
    gm->pAllocator->CreateTag(MemoryTag::Quib, kQuibTagSize, IEngineAllocator::kDefaultTagFlags, "QUIB tag");

    TToolkitStartupInfo& info = *GetToolkitStartupInfo();
    // This must come before the next line, which calls the renderer factory through a pointer in
    // info.
    InstallToolkitHooks(info);
    // Ownership leaves the smart pointer here. Both places hold the same raw pointer, and
    // Shutdown_Quib deletes the renderer once and clears both.
    info.pRenderer = g_toolkit.pRenderer = info.pfnCreateRenderer().release();
    info.pRenderer->InitMousePointers();

    // The library is initialized only after the renderer is in the start-up record. The context it
    // returns supplies the type factory, the type list and the manager used below.
    const TToolkitContext& context = *InitToolkitLibrary();
    RegisterXStringType();
    info.pRenderer->GetDefaultFont().SetName("small");
    gm->GetAppWindowInfo()->typeBuilder = context.pTypeFactory;

    RegisterEngineStructTypes();
    // The table is run from top to bottom, so a class placed above its parent would be registered
    // too early.
    for (const auto registration : kRegistrations) registration();
    // Validation waits for the whole list, so that types may refer to others registered after
    // them.
    context.pTypesList->ValidateAll();

    // CDornaDeskTop is registered in the table above, so the desktop can't be created any earlier.
    context.pManager->CreateDesktop();
    g_pFormToolkit = &g_formToolkit;

    // The second Update closes the interval that the first one opened, so GetFrameTime gives the
    // length of the start-up.
    stopwatch.Update();
    PrintSummary(context, stopwatch.GetFrameTime());
}

void Shutdown_Quib() {
    // Cleared first, so that scripted forms no longer find the toolkit while it is being taken
    // down.
    g_pFormToolkit = nullptr;
    // The host keeps its window's record after it has unloaded the module.
    gm->GetAppWindowInfo()->typeBuilder = nullptr;
    // The manager deletes the desktop while the renderer still exists, and then the renderer itself.
    if (g_toolkit.pManager) g_toolkit.pManager->Shutdown();
    // Deleting a null pointer does nothing, so this also holds when no renderer was made.
    delete GetRendererWrapper();
    GetToolkitStartupInfo()->pRenderer = g_toolkit.pRenderer = nullptr;
}
