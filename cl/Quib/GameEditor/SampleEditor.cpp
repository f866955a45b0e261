/*
 * Edits a sound sample's playback values through a copy held in the dialog. SetSample chooses the
 * sample, ReadSampleInfo fills the copy from the engine, and the grid shows that copy;
 * ApplySampleInfo sends it back to the engine, while SaveXSampleFile writes it to the file named
 * in the dialog. The way in is CXSA_VarEditorControl, whose plus button opens the dialog for the
 * handle in its field. Its EditorToValue keeps that handle in step with the typed name, so the
 * dialog opens on the sample the name stands for.
 */
#include "cl/Quib/GameEditor/SampleEditor.h"

#include "Quib/Controls/Button.h"
#include "Quib/Controls/Label.h"
#include "Quib/Controls/TreeNode.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "Quib/VisualDataEditors/PropsTreeView.h"
#include "base/Text.h"
#include "cl/Quib/GameEditor/EntityInfo.h"
#include "cl/Quib/GameEditor/GameWorld.h"
#include "cl/Quib/QXControls/ClientClassTag.h"
#include "cl/game/CClEntManager.h"
#include "engine/IEngineResources.h"
#include "engine/IEngineSound.h"
#include "engine/ISoundSample.h"

OBJ_WITH_PROPS_CPP_DECL(CXSAEditorForm);
OBJ_WITH_PROPS_CPP_DECL(CXSA_VarEditorControl);
OBJ_WITH_PROPS_CPP_DECL(CSM_VarEditorControl);

namespace {

constexpr TPoint2D kDialogSize = {200, 300};
constexpr int kDialogTop = 100;
constexpr int kPanelHeight = 70;
constexpr TPoint2D kFileNamePos = {4, 18};
constexpr int kFileNameWidth = 186;
constexpr int kFileNameExtraHeight = 4;
constexpr TPoint2D kButtonSize = {60, 20};
constexpr int kButtonsTop = 44;
constexpr int kButtonGap = 4;
constexpr int kPlusWidth = 16;

}  // namespace

void CXSAEditorForm::Register() {
    REGISTER_TOOL_CLASS(CXSAEditorForm, CBaseDialog, ECIF_GUI_TOOL);
}

int CXSAEditorForm::InitInstance() {
    if (const int result = CBaseDialog::InitInstance()) return result;
    // The type must be registered before CreateControls runs, since that ends in ShowInfo, which
    // looks the type up by name for the grid.
    TXSA_InfoStruct::Register();
    close_action = TBaseFormCloseAction::hide;
    SetPos(pos.x, kDialogTop);
    SetSize(kDialogSize.x, kDialogSize.y);
    caption.text = "XSA Editor";
    abilities.Clear(kSizable);
    return CreateControls();
}

int CXSAEditorForm::CreateControls() {
    if (!(panel = CreateChild<CBaseControl>())) return -1;
    panel->draw_flags.Clear(ControlDraw::header | ControlDraw::do_fill_alpha);
    panel->SetAlign(TAlign::top);
    panel->SetSize(panel->size.x, kPanelHeight);

    if (!(label = CreateControl<CLabel>(panel))) return -1;
    label->caption.text = "XSA File Name";
    label->SetPos(4, 4);

    if (!(file_name = CreateControl<CFileNameVarEditorControl>(panel))) return -1;
    file_name->SetPos(kFileNamePos.x, kFileNamePos.y);
    file_name->SetSize(kFileNameWidth, file_name->size.y + kFileNameExtraHeight);
    // The text here decides which file Save writes, so typing and browsing are both shut off and
    // ShowSampleName supplies it.
    if (file_name->edit) file_name->edit->state_flags.Set(ControlState::read_only);
    if (file_name->browse_button) file_name->browse_button->state_flags.Set(ControlState::disabled);

    const auto addButton = [this](int x, const char* text, void (CXSAEditorForm::*onClick)()) -> CImageButton* {
        auto* button = CreateControl<CImageButton>(panel);
        if (!button) return nullptr;
        button->SetPos(x, kButtonsTop);
        button->SetSize(kButtonSize.x, kButtonSize.y);
        button->caption.text = text;
        button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, onClick, this);
        return button;
    };
    // The buttons start at 4, 4 + 64 = 68 and 4 + 128 = 132; the last ends at 192, within the
    // dialog's width of 200.
    apply_button = addButton(4, "Apply", &CXSAEditorForm::ApplySampleInfo);
    reset_button = addButton(4 + kButtonSize.x + kButtonGap, "Reset", &CXSAEditorForm::ReadSampleInfo);
    save_button = addButton(4 + 2 * (kButtonSize.x + kButtonGap), "Save", &CXSAEditorForm::SaveXSampleFile);
    if (!apply_button || !reset_button || !save_button) return -1;

    if (!(grid = CreateChild<CPropsTreeView>())) return -1;
    grid->SetAlign(TAlign::client);
    // The values are plain data, not a toolkit object.
    grid->object_check_flags = 0;
    ShowInfo();
    return 0;
}

// The grid is detached while the sample and its values change, and ShowInfo attaches it again at
// the end, so that it is built from the new values.
void CXSAEditorForm::SetSample(WorldEntity* sampleEntity, SampleHandle handle) {
    if (grid) grid->SetStructData(nullptr, nullptr);
    entity = sampleEntity;
    sample_handle = handle;
    IGameWorld* world = CurrentWorld();
    // A handle passed in wins. The entity is asked only when there is none, so a sample that was
    // tried but is not the entity's own can still be shown.
    if (handle == kNoHandle && entity && world) sample_handle = world->GetEntitySample(entity);
    ShowSampleName();
    ReadSampleInfo();
    ShowInfo();
}

void CXSAEditorForm::ShowInfo() {
    if (!grid) return;
    // The grid gets the address of a member, which stays the same for as long as the form exists;
    // a new sample changes the contents, not the place.
    grid->SetStructData(&info, FindRegisteredType(TXSA_InfoStruct::kTypeName));
    if (grid->root) grid->root->Expand();
}

// The error is reported here, so callers only test for null and return quietly.
ISoundSample* CXSAEditorForm::FindSample() const {
    if (!gm->pSound->IsSampleValid(sample_handle)) {
        ReportToolkitError("An Invalid Sample");
        return nullptr;
    }
    return gm->pSound->GetSample(sample_handle);
}

void CXSAEditorForm::ShowSampleName() {
    if (!file_name) return;
    // The name shown is that of the sample whose values are shown, and the file that Save writes: the entity's own
    // sample name would send a sample that the record has since been given into the file of the entity's first one.
    // A sample without a name shows none, so that no earlier sample's file is written with this one's values.
    IGameWorld* world = CurrentWorld();
    *file_name->GetTextPtr() = ViewOf(world ? world->GetSoundName(sample_handle) : nullptr);
}

// With no valid sample the call returns early and the copy keeps its earlier values.
void CXSAEditorForm::ReadSampleInfo() {
    ISoundSample* sample = FindSample();
    if (!sample) return;
    info.Flag2 = sample->GetFlag2();
    info.Flag1 = sample->GetFlag1();
    info.EAXFactor = sample->GetEaxFactor();
    info.MaxDist = sample->GetMaxDist();
    info.MinDist = sample->GetMinDist();
    info.MonoDist = sample->GetMonoDist();
    info.Volume = sample->GetVolume();
    // Reset calls this method directly, without SetSample, so the name has to be brought up to
    // date here too.
    ShowSampleName();
}

void CXSAEditorForm::ApplySampleInfo() {
    ISoundSample* sample = FindSample();
    if (!sample) return;
    // The grid has no rows for the two flags, so they come back just as ReadSampleInfo found them.
    // They must still be passed, as SetParams takes them with the other values. With only Flag2
    // set the result is kFlag2; with both set, the two bits combined.
    const int32_t flags = (info.Flag2 ? ISoundSample::kFlag2 : 0) | (info.Flag1 ? ISoundSample::kFlag1 : 0);
    sample->SetParams(info.MaxDist, info.MinDist, info.MonoDist, info.EAXFactor, info.Volume, flags);
    if (g_pGame) g_pGame->m_EntityPass.m_bReloadLoopSounds = true;
}

void CXSAEditorForm::SaveXSampleFile() {
    // The local copy keeps the text alive for the call below. That call names the global scope
    // because this method has the same name and would otherwise hide the free function.
    const TSmartStr path = file_name ? *file_name->GetTextPtr() : TSmartStr();
    ::SaveXSampleFile(sample_handle, info, path.c_str());
}

void CXSA_VarEditorControl::Register() {
    REGISTER_TOOL_CLASS(CXSA_VarEditorControl, CFileNameVarEditorControl, ECIF_GUI_TOOL).Palette(kEditorsPalette);
    OfferAsEditor(kClassName, TypeKind::String, "XSA_file_name");
}

int CXSA_VarEditorControl::InitInstance() {
    if (const int result = CFileNameVarEditorControl::InitInstance()) return result;
    if (!(plus_button = CreateChild<CImageButton>())) return -1;
    plus_button->SetAlign(TAlign::right);
    plus_button->SetSize(kPlusWidth, plus_button->size.y);
    plus_button->im_default->align = kStretched;
    plus_button->im_default->SetFileName("textures/gui/im_plus");
    plus_button->RegisterExternalHandler(EV_THIS_CONTROL_MOUSE_CLICK, &CXSA_VarEditorControl::OnPlusClick, this);
    return 0;
}

// The dialog is made once and used again for later clicks; if creation failed, the next click
// tries again.
void CXSA_VarEditorControl::OnPlusClick() {
    if (!editor_form) editor_form = CreateControl<CXSAEditorForm>(this);
    void* value = GetActualVarPtr(0);
    if (!editor_form || !value) return;
    const SoundSampleField& field = SoundSampleFieldOf(value);
    // Without this test SetSample would take the missing handle as a request for the entity's own
    // sample.
    if (field.handle == kNoHandle) return;
    editor_form->SetSample(field.entity ? *field.entity : nullptr, field.handle);
    editor_form->ShowModal(GetParentForm());
}

// The base class runs first, and its result is returned on every path, whether or not the handle
// changes. Suppose the entity's own sample is A: typing B precaches B and stores its handle, and
// typing A again takes the handle back from the entity.
int CXSA_VarEditorControl::EditorToValue() {
    const int result = CFileNameVarEditorControl::EditorToValue();
    IGameWorld* world = CurrentWorld();
    void* value = GetActualVarPtr(0);
    if (!value || !world) return result;
    SoundSampleField& field = SoundSampleFieldOf(value);
    WorldEntity* owner = field.entity ? *field.entity : nullptr;
    const char* current = world->GetEntitySampleName(owner);
    // With no current name to compare against, the handle is left as it was.
    if (!current) return result;
    const TSmartStr& typed = *GetTextPtr();
    if (typed.View() == ViewOf(current)) {
        // Back to the entity's own sample after another was tried: the record would otherwise name the entity's
        // sample and hold the handle of the one tried, and the sample editor would show, apply and save that one's
        // values and waves into the entity's file.
        field.handle = world->GetEntitySample(owner);
    } else {
        field.handle = gm->pResources->PrecacheSound(XPathString(typed.View()), nullptr);
    }
    return result;
}

void CSM_VarEditorControl::Register() {
    REGISTER_TOOL_CLASS(CSM_VarEditorControl, CFileNameVarEditorControl, ECIF_GUI_TOOL).Palette(kEditorsPalette);
    OfferAsEditor(kClassName, TypeKind::String, "SM_file_name");
}
