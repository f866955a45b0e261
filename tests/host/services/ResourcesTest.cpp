/*
 * Exercises the host's resources: tagged memory, files, textures, models, quads, sounds and the
 * texts of a level. Much of it is about names, which may come in any case and with either slash
 * and still have to lead to one file or handle. The tests go in through the interfaces on gm or
 * straight into the host's tables, and they share the rig's folder, frame and clock, so calls and
 * time that one step leaves behind count in the next.
 */
#include <sys/stat.h>

#include "engine/EngineFile.h"
#include "engine/Texture.h"
#include "host/services/Names.h"
#include "tests/support/EngineRig.h"

namespace {

using testing::ElementsAre;
using HostResources = EngineTest;

TEST_F(HostResources, BlocksAreAlignedAndOutliveTheResetOfTheirTag) {
    engine.allocator.CreateTag(MemoryTag::Client, 1024, 1, "client tag");
    void* block = gm->pAllocator->Alloc(5, MemoryTag::Client);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
    gm->pAllocator->ResetTag(MemoryTag::Client);
    // The block is live, so it stays counted under its tag after the reset and has to be freed by
    // hand. The 5 bytes are those asked for, not rounded up to the alignment.
    EXPECT_STREQ(gm->pAllocator->GetTagUsage(MemoryTag::Client), "client tag: 5 bytes in 1 blocks");
    gm->pAllocator->Free(block);
    EXPECT_EQ(gm->pAllocator->GetUsedMemory(), 0);
}

TEST_F(HostResources, FilesAreFoundInAnySpelling) {
    host::FileSystem& files = engine.files;
    WriteFile("Areas/Yard/map", "text");
    EXPECT_EQ(ReadEngineFile("areas\\YARD/Map"), "text");
    // An absolute path works as well, with the part below the folder in another case than on disk.
    EXPECT_EQ(ReadEngineFile((folder.GetPath() + "/areas/yard/map").c_str()), "text");
    EXPECT_TRUE(files.Attributes("areas").IsDirectory());
    EXPECT_FALSE(files.Exists("areas/none") || files.Exists(""));

    // Takes away the right to write, so the file reports itself as read-only and can't be opened
    // for writing.
    chmod("Areas/Yard/map", 0444);
    EXPECT_TRUE(files.Attributes("areas/yard/map").IsReadOnly());
    EXPECT_EQ(files.Open("areas/yard/map", "wb"), kNoFile);

    FindRecord found;
    FindHandle search = files.FindFirst("areas\\y*", found);
    // The pattern was in lower case, but the record gives the name as it is spelled on disk.
    EXPECT_TRUE(found.IsDirectory() && std::string(found.name) == "Yard");
    EXPECT_FALSE(files.FindNext(search, found));
    files.FindClose(&search);
    // Neither the reads nor the refused open may leave a file open.
    EXPECT_EQ(files.GetOpenCount(), 0u);
}

TEST_F(HostResources, ATextureHasOneCountedHandleForAllItsSpellings) {
    host::TextureTable& textures = engine.renderer.textures;
    WriteFile("textures/ui/frame.png", "");
    {
        // These three count as references while they live, so the inner scope has to end before
        // the counts can be back at 0.
        const Texture frame("textures/ui/frame");
        const Texture same("Textures\\UI\\Frame.tga");
        const Texture missing("textures/missing");
        // While requireFiles is false, a texture without a file gets a handle too.
        EXPECT_TRUE(frame.Handle() > 0 && same.Handle() == frame.Handle() && missing.Handle() > frame.Handle());
        EXPECT_EQ(textures.Find(frame)->file, "textures/ui/frame.png");
        // frame and same share one entry with 2 references. CountHeld counts entries instead: this
        // one and the missing one also make 2.
        EXPECT_EQ(textures.Find(frame)->references, 2);
        EXPECT_EQ(textures.CountHeld(), 2);
    }
    EXPECT_EQ(textures.CountReferences(), 0);
    EXPECT_EQ(textures.CountHeld(), 0);

    // One that is held without a file is refused as well once files are required, and is not counted again.
    const TextureHandle held = textures.Load("textures/missing");
    textures.requireFiles = true;
    char fade[IEngineRenderer::kFadeNameSize] = {};
    gm->pRenderer->SetFade(fade);
    EXPECT_FALSE(Texture("textures/missing").IsLoaded());
    // Still the 1 from Load: the refused Texture added no reference, and its end took none away.
    EXPECT_EQ(textures.Find(held)->references, 1);
    // The name that SetFade put into the buffer loads without a file even now that files are
    // required.
    EXPECT_TRUE(Texture(fade).IsLoaded());
}

TEST_F(HostResources, EverySpellingOfATextureNameFindsWhatAnyOtherMade) {
    host::TextureTable& textures = engine.renderer.textures;
    // No file is written for it; the handle is given for the name alone.
    const TextureHandle frame = textures.Load("textures/ui/frame");
    for (const std::string_view spelling :
         {"TEXTURES/UI/FRAME.TGA", "textures\\ui\\frame.Png", "Textures/Ui\\Frame.bmp", "textures/ui/frame.XRS"}) {
        EXPECT_EQ(textures.FindByName(spelling), frame) << spelling;
    }
    EXPECT_EQ(textures.FindByName("textures/ui/fram"), kNoHandle);
    // jpg is not among the extensions that are cut off, so this is another name, as is the
    // shortened one before it.
    EXPECT_EQ(textures.FindByName("textures/ui/frame.jpg"), kNoHandle);
    EXPECT_EQ(textures.Load("textures/ui/"), textures.Load("TEXTURES\\UI\\"));
    // Nothing is left of this name once its extension is cut off, so it gets no handle.
    EXPECT_EQ(textures.Load(".tga"), kNoHandle);

    // Fixes what Load answers for a name from now on: the handle given, here 7, or kNoHandle
    // without one. It also works on a name that is already loaded, whose old handle FindByName
    // goes on giving.
    textures.Refuse("Textures\\Broken.TGA", 7);
    EXPECT_EQ(textures.Load("textures/broken"), 7);
    const TextureHandle late = textures.Load("textures/late");
    textures.Refuse("textures/LATE");
    EXPECT_EQ(textures.Load("textures/late"), kNoHandle);
    EXPECT_EQ(textures.FindByName("textures/late"), late);
    textures.requireFiles = true;
    // A name that was provided loads without a file although files are required, unlike the one
    // after it.
    textures.Provide("TEXTURES\\MADE");
    EXPECT_GT(textures.Load("textures/made.png"), 0);
    EXPECT_EQ(textures.Load("textures/unmade"), kNoHandle);
}

TEST_F(HostResources, AModelHasOneHandleForAllItsSpellingsAndKeepsThePathFirstGiven) {
    host::Resources& resources = engine.resources;
    const ModelHandle crate = gm->pResources->PrecacheModel("Models/Crate.mif");
    const ModelHandle barrel = gm->pResources->PrecacheModel("models/barrel.mif");
    // Handles go up by one for each new model, which is why the checks below can count on from
    // barrel.
    EXPECT_TRUE(crate > 0 && barrel == crate + 1);
    for (const char* spelling : {"Models/Crate.mif", "models\\CRATE.MIF", "models/crate.mif"}) {
        EXPECT_EQ(gm->pResources->PrecacheModel(spelling), crate) << spelling;
    }
    EXPECT_EQ(resources.Obtain("MODELS/Barrel.mif"), barrel);
    // A model's extension is part of its name, unlike a texture's: without .mif this is a third
    // model.
    EXPECT_EQ(resources.Obtain("models/crate"), barrel + 1);
    EXPECT_EQ(gm->pResources->PrecacheModel(""), kNoHandle);

    EXPECT_EQ(resources.GetModelPath(crate), "Models/Crate.mif");
    EXPECT_EQ(resources.GetModelPath(barrel + 1), "models/crate");
    for (const ModelHandle none : {kNoHandle, 0, barrel + 2}) EXPECT_EQ(resources.GetModelPath(none), "") << none;
}

TEST(HostNames, ASpellingIndexGivesTheHandleOfEverySpellingAsItStandsInAnyOrder) {
    host::SpellingIndex spellings;
    for (int32_t handle = 1; handle <= 100; ++handle) spellings.Add("name" + std::to_string(handle), handle);
    // The spelling is there already, so the second handle is passed over: Find keeps giving 2, not
    // 200.
    spellings.Add("name2", 200);
    // Twice, so that the second pass follows the order that the first has shown, where a name is followed by another
    // than the time before as well.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [name, handle] : std::initializer_list<std::pair<const char*, int32_t>>{{"name2", 2},
                                                                                                 {"name100", 100},
                                                                                                 {"name1", 1},
                                                                                                 {"name3", 3},
                                                                                                 {"name1", 1},
                                                                                                 {"Name2", -1},
                                                                                                 {"name2", 2},
                                                                                                 {"name2 ", -1},
                                                                                                 {"name", -1},
                                                                                                 {"", -1}}) {
            EXPECT_EQ(spellings.Find(name), handle) << name << " in pass " << pass;
        }
    }
    // Added after searches have run, whose remembered order must not hide a new name.
    spellings.Add("name101", 101);
    EXPECT_EQ(spellings.Find("name101"), 101);
    spellings.Clear();
    EXPECT_EQ(spellings.Find("name2"), -1);
}

TEST_F(HostResources, QuadsDrawnBeforeTheFrameBeginsBelongToIt) {
    // Comes before BeginFrame and is still the first quad of the frame, so BeginFrame must not
    // empty the list.
    DrawOverlay({.color = 1});
    gm->pRenderer->BeginFrame();
    gm->pRenderer->SetStage(RenderStage::Overlay);
    // Drawn in the overlay stage, yet not marked as overlay: the mark comes from DrawOverlay, not
    // from the stage.
    DrawQuad({.color = 2});
    gm->pRenderer->EndFrame();

    const std::vector<host::DrawnQuad>& quads = engine.renderer.GetLastFrame().quads;
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_TRUE(quads[0].overlay && quads[0].color == 1 && !quads[1].overlay && quads[1].color == 2);
    EXPECT_TRUE(TakeQuads().empty());
}

TEST_F(HostResources, AWideModeWidensTheVirtualScreen) {
    // The height is in the upper 16 bits and the width in the lower. The virtual width of 853 is
    // 1280 / 720 * 480 rounded down, the width that a height of 480 has in this shape.
    gm->pCvars->SetInt("r_resolution", 720 << 16 | 1280);
    gm->pRenderer->ApplyVideoSettings();
    const ScreenInfoRecord screen = GetScreenInfo();
    EXPECT_TRUE(screen.width == 1280 && screen.height == 720 && screen.virtualWidth == 853);
}

TEST_F(HostResources, SoundsPlayForTheirLengthUnlessTheyLoop) {
    IEngineSound& sound = *gm->pSound;
    const SampleHandle step = gm->pResources->PrecacheSound("waves/Step");
    EXPECT_EQ(sound.FindSample("WAVES\\step"), step);
    EXPECT_EQ(sound.PlayFlat(kNoHandle), kNoChannel);

    // Drops the calls made so far, so that the next list holds the one from PlayAt alone.
    TakeCalls();
    const ChannelHandle once = sound.PlayAt(step, {1, 2, 3}, 0.5f);
    EXPECT_THAT(TakeCalls(), ElementsAre("Play3D(\"waves/Step\", (1 2 3), 65536, 0.5, null, null, 1)"));
    const ChannelHandle loop = sound.CreateChannel(step, SoundSpace::World);
    sound.SetChannelPlaying(loop, true);
    sound.PauseAll(true);
    // Paused time does not count towards the length. Of the time after it the sound lasts through
    // 900 ms and is over by 1100, while the looping channel plays on.
    AdvanceTime(5000);
    sound.PauseAll(false);
    AdvanceTime(900);
    EXPECT_TRUE(sound.IsChannelPlaying(once));
    AdvanceTime(200);
    EXPECT_FALSE(sound.IsChannelPlaying(once));
    EXPECT_TRUE(sound.IsChannelPlaying(loop));
}

TEST_F(HostResources, ALevelsBookHidesTheInterfacesUntilTheNextLevel) {
    ILocBook& book = *gm->LOC_GetBook();
    engine.book.Parse("hello \"Hi\"");
    // The file itself holds a backslash before the n and before the inner quotes, which the book
    // turns into a line break and plain quotes.
    WriteFile("messages.book", "// Yard\nhello \"Стой!\\n\\\"Кто\\\"?\" duration=2.5 slot=dialog_slot voice=v diary\n");
    ASSERT_TRUE(book.LoadBook("messages.book", BookScope::Level));
    EXPECT_EQ(std::u16string(book.GetText("hello")), u"Стой!\n\"Кто\"?");
    EXPECT_EQ(book.GetDuration("hello"), 2.5f);
    EXPECT_STREQ(book.GetEntry8("hello"), "dialog_slot");
    EXPECT_TRUE(gm->pSound->IsSampleValid(book.GetSound("hello")));
    // Gives the key at an index; an index below 0 gives null.
    EXPECT_STREQ(book.GetEntry9(0), "hello");
    EXPECT_EQ(book.GetEntry9(-1), nullptr);

    // Even a load that fails drops the book of the level before, so the text parsed first shows
    // again.
    EXPECT_FALSE(book.LoadBook("none.book", BookScope::Level));
    EXPECT_EQ(std::u16string(book.GetText("hello")), u"Hi");
    // A key without an entry comes back as its own text.
    EXPECT_EQ(std::u16string(book.GetText("missing")), u"missing");
}

}  // namespace
