/*
 * Checks the form that edits a sound sample's values, and the property control that edits a
 * sample's file name and opens that form. Values go from the sample into the form's info, are
 * edited there, and reach the sample on apply or the file on save. The control works on a record
 * that ties together an entity, a sample handle and a name, and keeps the handle in step with the
 * typed name. The fixture builds one sample, a sound entity that loops it and such a record, and
 * collects the error messages.
 */
#include "cl/Quib/GameEditor/SampleEditor.h"

#include "Quib/GUIManager.h"
#include "Quib/PropSystem/TypesList.h"
#include "cl/Quib/GameEditor/EntityInfo.h"
#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "cl/game/CClEntManager.h"
#include "engine/IEngineSound.h"
#include "host/services/Sample.h"
#include "tests/cl/ClientRig.h"
#include "tests/support/ErrorRecorder.h"

namespace {

using testing::ElementsAre;

constexpr const char* kSampleName = "waves/doors/open.xsa";

class SampleEditorTest : public ClientTest {
protected:
    SampleEditorTest() {
        RegisterEntityInfoStructs();
        handle = gm->pSound->LoadSample(kSampleName);
        // The engine's own object behind the handle, so that a test can set and check values
        // without going through the form.
        sample = engine.sound.GetSample(handle);
        entity = &gameSide.world.Spawn(2, host::EntityType::Sound);
        entity->state.loopSound = handle;
        // The record holds the address of entityRef and not the entity itself. A test picks the
        // record's entity by assigning entityRef, which is null until then.
        field.entity = &entityRef;
        field.handle = handle;
        field.name = kSampleName;
        editor = CreateControl<CXSAEditorForm>(GetDornaDeskTop());
    }

    /// An XSA_file_name editor of the record's name.
    CXSA_VarEditorControl* MakeValueEditor() {
        auto* valueEditor = CreateControl<CXSA_VarEditorControl>(GetDornaDeskTop());
        if (!valueEditor) return nullptr;
        valueEditor->SetVarType(FindRegisteredType("XSA_file_name"));
        valueEditor->object_check_flags = 0;
        // The control is handed only the name, yet it also updates the handle, so the name has to
        // be the one inside a SoundSampleField and not a loose string.
        valueEditor->SetObject(&field.name);
        return valueEditor;
    }

    SampleHandle handle = kNoHandle;
    host::Sample* sample = nullptr;
    WorldEntity* entity = nullptr;
    WorldEntity* entityRef = nullptr;
    SoundSampleField field;
    CXSAEditorForm* editor = nullptr;
    // Being a member, it records from before the constructor's body runs; each Take returns what
    // has come since the last one.
    ErrorRecorder errors;
};

TEST_F(SampleEditorTest, ShowsTheValuesOfTheSampleAndAppliesThemWithTheirFlags) {
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->info.MaxDist, 0.0f);
    sample->maxDist = 9000.0f;
    sample->flags = ISoundSample::kFlag2;
    // With no handle given, the form falls back on the entity's loop sound.
    editor->SetSample(entity, kNoHandle);
    EXPECT_EQ(editor->GetSampleHandle(), handle);
    EXPECT_EQ(*editor->file_name->GetTextPtr(), kSampleName);
    EXPECT_EQ(editor->info.MaxDist, 9000.0f);
    EXPECT_TRUE(editor->info.Flag2);
    EXPECT_FALSE(editor->info.Flag1);

    // Flag1 counts 1 and Flag2 counts 2, so both make 3. The passes go from 3 to 2 to 0, which
    // shows that apply also clears a flag that was set before.
    for (const auto& [flag1, flag2, word] : {std::tuple{true, true, 3}, {false, true, 2}, {false, false, 0}}) {
        editor->info.Flag1 = flag1;
        editor->info.Flag2 = flag2;
        editor->info.MaxDist = 30.0f;
        // Reset in each pass, or the first apply would satisfy the check for the later ones.
        g_pGame->m_EntityPass.m_bReloadLoopSounds = false;
        editor->ApplySampleInfo();
        EXPECT_EQ(sample->flags, word);
        EXPECT_EQ(sample->maxDist, 30.0f);
        EXPECT_TRUE(g_pGame->m_EntityPass.m_bReloadLoopSounds);
    }

    // An edit that was not applied is lost when the values are read from the sample again.
    editor->info.Volume = 0.25f;
    editor->ReadSampleInfo();
    EXPECT_EQ(editor->info.Volume, sample->volume);
}

TEST_F(SampleEditorTest, SavesIntoTheFileOfTheSampleShownAndWithoutOneSaysSoAsApplyDoes) {
    WriteFile(kSampleName, "XSAMPLE 1.0\n{}\n");
    editor->SetSample(entity, handle);
    editor->info.MaxDist = 30.0f;
    // The new distance was not applied first: the save writes what the form holds.
    editor->SaveXSampleFile();
    EXPECT_THAT(ReadFile(kSampleName).value_or(""), testing::HasSubstr("\tmax_dist            30.000000\n"));

    // Neither an entity nor a handle leaves the form without a sample, which is reported once here
    // and once more by each of the two calls below.
    editor->SetSample(nullptr, kNoHandle);
    EXPECT_THAT(errors.Take(), ElementsAre("An Invalid Sample"));
    EXPECT_EQ(*editor->file_name->GetTextPtr(), "");
    editor->SaveXSampleFile();
    editor->ApplySampleInfo();
    EXPECT_THAT(errors.Take(), ElementsAre("An Invalid Sample", "An Invalid Sample"));
}

TEST_F(SampleEditorTest, ATypedNameLoadsItsSampleAndTheEntitysOwnNameGoesBack) {
    entityRef = entity;
    CXSA_VarEditorControl* valueEditor = MakeValueEditor();
    ASSERT_NE(valueEditor, nullptr);

    *valueEditor->GetTextPtr() = "waves/doors/close.xsa";
    valueEditor->EditorToValue();
    EXPECT_EQ(field.name, "waves/doors/close.xsa");
    EXPECT_EQ(field.handle, gm->pSound->FindSample("waves/doors/close.xsa", kNoHandle));
    EXPECT_NE(field.handle, handle);

    *valueEditor->GetTextPtr() = kSampleName;
    // This is the name of the entity's own loop sound, so the record gets back the very handle it
    // began with.
    valueEditor->EditorToValue();
    EXPECT_EQ(field.handle, handle);
}

TEST_F(SampleEditorTest, AnEntityWithoutASoundNameLoadsNothingAndANewSoundEntityTakesTheTypedName) {
    constexpr const char* kTyped = "waves/doors/close.xsa";
    CXSA_VarEditorControl* valueEditor = MakeValueEditor();
    ASSERT_NE(valueEditor, nullptr);

    // A prop with no loop sound: the typed name is stored, but no sample is loaded for it.
    entityRef = &gameSide.world.Spawn(3, host::EntityType::Prop);
    field.handle = kNoHandle;
    *valueEditor->GetTextPtr() = kTyped;
    valueEditor->EditorToValue();
    EXPECT_EQ(field.name, kTyped);
    EXPECT_EQ(field.handle, kNoHandle);

    entityRef = gameSide.world.CreateEntity("sound");
    ASSERT_NE(entityRef, nullptr);
    // The control still holds the typed text, so committing it again differs from the first time
    // only in the entity.
    valueEditor->EditorToValue();
    EXPECT_EQ(field.handle, gm->pSound->FindSample(kTyped, kNoHandle));
    // Needed beside the check above, which would also pass if both handles were kNoHandle.
    EXPECT_NE(field.handle, kNoHandle);
}

// The record may hold a sample other than the entity's own; the editor names, and saves into, the one it shows.
TEST_F(SampleEditorTest, TheNameShownIsThatOfTheSampleShown) {
    constexpr const char* kOtherName = "waves/doors/close.xsa";
    const SampleHandle other = gm->pSound->LoadSample(kOtherName);
    WriteFile(kSampleName, "XSAMPLE 1.0\n{}\n");
    // The handle given wins over the entity's loop sound, and reading the values again must not
    // bring the entity's name back.
    editor->SetSample(entity, other);
    EXPECT_EQ(editor->GetSampleHandle(), other);
    EXPECT_EQ(*editor->file_name->GetTextPtr(), kOtherName);
    editor->ReadSampleInfo();
    EXPECT_EQ(*editor->file_name->GetTextPtr(), kOtherName);
    editor->SaveXSampleFile();
    // The file of the entity's own sample stays as it was written.
    EXPECT_EQ(ReadFile(kSampleName).value_or(""), "XSAMPLE 1.0\n{}\n");
    EXPECT_THAT(ReadFile(kOtherName).value_or(""), testing::StartsWith("XSAMPLE 1.0\n{\t//"));
}

TEST_F(SampleEditorTest, PlusOpensOneEditorForTheRecordsSample) {
    entityRef = entity;
    CXSA_VarEditorControl* valueEditor = MakeValueEditor();
    ASSERT_NE(valueEditor, nullptr);
    valueEditor->OnPlusClick();
    CXSAEditorForm* first = valueEditor->editor_form;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_EQ(first->GetSampleHandle(), handle);
    // Closing only hides the form, so the control can show the same one again.
    first->OnCloseButton();
    EXPECT_TRUE(first->IsAlive());

    // With no sample in the record, plus leaves the form hidden; once the handle is back, it uses
    // the first form again instead of making a second.
    field.handle = kNoHandle;
    valueEditor->OnPlusClick();
    EXPECT_FALSE(first->IsVisible());
    field.handle = handle;
    valueEditor->OnPlusClick();
    EXPECT_EQ(valueEditor->editor_form.Get(), first);
}

}  // namespace
