#pragma once

#include "Quib/Dialogs/BaseDialog.h"
#include "Quib/VisualDataEditors/FileNameVarEditorControl.h"
#include "cl/Quib/GameEditor/XSampleFile.h"
#include "engine/Handles.h"

class CImageButton;
class CLabel;
class CPropsTreeView;
struct WorldEntity;

/// The sample editor, "XSA Editor": the file name and the playback values of an entity's sound sample, which it applies
/// to the engine's sample, reads back from it, or writes into the sample's description file. The three are
/// independent: saving does not apply and applying does not save.
class CXSAEditorForm : public CBaseDialog {
    OBJ_WITH_PROPS_DECL(CXSAEditorForm);

    int InitInstance() override;

    /// Shows a sample; with no handle, that of the entity's sound.
    void SetSample(WorldEntity* entity, SampleHandle handle);
    /// Takes the values from the engine's sample.
    void ReadSampleInfo();
    /// Gives the values to the engine's sample, and the entities' sounds take them in the next frame.
    void ApplySampleInfo();
    /// Writes the values into the file of the sample shown.
    void SaveXSampleFile();

    SampleHandle GetSampleHandle() const { return sample_handle; }

    SampleHandle sample_handle = kNoHandle;
    WorldEntity* entity = nullptr;
    TXSA_InfoStruct info;
    WeakRef<CBaseControl> panel;
    WeakRef<CLabel> label;
    WeakRef<CFileNameVarEditorControl> file_name;
    WeakRef<CImageButton> reset_button;
    WeakRef<CImageButton> apply_button;
    WeakRef<CImageButton> save_button;
    WeakRef<CPropsTreeView> grid;

private:
    int CreateControls();
    /// The engine's sample; null after a report when the handle is no sample's.
    ISoundSample* FindSample() const;
    /// The name of the sample shown, or empty text.
    void ShowSampleName();
    void ShowInfo();
};

/// The value editor of a sound entity's sample file, whose "+" opens the sample editor. A changed name loads that
/// sample and makes it the entity's.
class CXSA_VarEditorControl : public CFileNameVarEditorControl {
    OBJ_WITH_PROPS_DECL(CXSA_VarEditorControl);

    int InitInstance() override;
    int EditorToValue() override;
    void OnPlusClick();

    WeakRef<CImageButton> plus_button;
    WeakRef<CXSAEditorForm> editor_form;  ///< made by the first "+", and kept
};

/// The value editor of an entity's state machine file.
class CSM_VarEditorControl : public CFileNameVarEditorControl {
    OBJ_WITH_PROPS_DECL(CSM_VarEditorControl);
};
