/*
 * Checks how sound sample descriptions are turned into text and saved through the toolkit's file
 * system. `XSampleText` builds the text from the values and the sample's waves, and
 * `SaveXSampleFile` looks the sample up by its handle and writes that text. The written files land
 * in memory, while the read-only case also needs a real file on disk, whose mode decides the
 * refusal.
 */
#include "cl/Quib/GameEditor/XSampleFile.h"

#include <sys/stat.h>

#include "Quib/GUIShared/Toolkit.h"
#include "engine/IEngineSound.h"
#include "host/services/Sample.h"
#include "tests/support/EngineRig.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ToolkitFiles.h"

namespace {

using testing::ElementsAre;

constexpr const char* kPath = "waves/doors/open.xsa";
// `EAXFactor` is not given and is therefore 0, which the expected text shows as 0.000000.
constexpr TXSA_InfoStruct kInfo{.MaxDist = 30.0f, .MinDist = 2.0f, .MonoDist = 5.0f, .Volume = 1.0f};

class XSampleFileTest : public EngineTest {
protected:
    // The startup info is shared by the whole program and points into this fixture, so the
    // destructor clears the pointer before `files` is destroyed.
    XSampleFileTest() { GetToolkitStartupInfo()->pFileSystem = &files; }
    ~XSampleFileTest() override { GetToolkitStartupInfo()->pFileSystem = nullptr; }

    // Loads the sample through the engine and then replaces its waves, so a test decides which
    // waves are written and in what order.
    SampleHandle Load(std::vector<std::string> waves) {
        const SampleHandle handle = gm->pSound->LoadSample(kPath);
        engine.sound.GetSample(handle)->waves = std::move(waves);
        return handle;
    }

    MemoryToolkitFiles files;
    ErrorRecorder errors;
};

// Each name is padded to 20 characters, so "vol" is followed by 17 spaces and "eax_factor" by 10,
// and each number has six decimals.
TEST_F(XSampleFileTest, WritesTheValuesAndTheWavesInOrder) {
    SaveXSampleFile(Load({"a.wav", "b.wav"}), kInfo, kPath);
    EXPECT_EQ(files.Get(kPath),
              "XSAMPLE 1.0\n{\t//\tReSaved by Quib editor v-1.-1\n\n"
              "\tmin_dist            2.000000\n"
              "\tmax_dist            30.000000\n"
              "\tmono_dist           5.000000\n"
              "\tvol                 1.000000\n"
              "\teax_factor          0.000000\n"
              "\n\n"
              "\twave\t\t\"a.wav\"\n"
              "\twave\t\t\"b.wav\"\n"
              "}\n\n");
}

TEST_F(XSampleFileTest, TheEngineReadsBackWhatIsWritten) {
    host::Sample read("read");
    read.ReadDescription(XSampleText(kInfo, *engine.sound.GetSample(Load({"a.wav", "b.wav"}))));
    EXPECT_EQ(read.maxDist, 30.0f);
    EXPECT_EQ(read.minDist, 2.0f);
    EXPECT_EQ(read.monoDist, 5.0f);
    EXPECT_EQ(read.eaxFactor, 0.0f);
    EXPECT_THAT(read.waves, ElementsAre("a.wav", "b.wav"));
}

// Without waves the two empty lines are followed directly by the closing brace. A minus sign
// starts in the same column as a digit would, and 1234567 is written out in full, without an
// exponent; a float holds it exactly.
TEST_F(XSampleFileTest, ASampleWithoutWavesAndNegativeValues) {
    TXSA_InfoStruct info = kInfo;
    info.Volume = -1.5f;
    info.EAXFactor = 1234567.0f;
    host::Sample sample("none");
    sample.waves.clear();
    const std::string text = XSampleText(info, sample);
    EXPECT_THAT(text,
                testing::HasSubstr("\tvol                 -1.500000\n\teax_factor          1234567.000000\n\n\n}\n\n"));
}

TEST_F(XSampleFileTest, ReplacesAWritableFileAndRefusesOthers) {
    // The old content is longer than the new, so a write that did not cut the file would leave a
    // tail, and `ends_with` below would fail. The quote inside the wave's name is written as it
    // is.
    files.Put(kPath,
              "old and longer than the new text, which has to replace all of it ... ... ... ... ... ... ... "
              "... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ...");
    const SampleHandle sample = Load({"quote\".wav"});
    SaveXSampleFile(sample, kInfo, kPath);
    EXPECT_TRUE(files.Get(kPath)->ends_with("\twave\t\t\"quote\".wav\"\n}\n\n"));
    EXPECT_TRUE(files.Get(kPath)->starts_with("XSAMPLE 1.0\n"));

    WriteFile("locked.xsa", "kept");
    // Mode 0444 takes the write permission from the file on disk. The save is refused before
    // anything reaches the files in memory, which is why `files` knows no such path at the end.
    ASSERT_EQ(chmod((folder.GetPath() + "/locked.xsa").c_str(), 0444), 0);
    SaveXSampleFile(sample, kInfo, "locked.xsa");
    SaveXSampleFile(kNoHandle, kInfo, kPath);
    EXPECT_THAT(errors.Take(),
                ElementsAre("Failure to save File \"locked.xsa\"\nReason : File Is read only", "An Invalid Sample"));
    EXPECT_EQ(files.Get("locked.xsa"), std::nullopt);
}

}  // namespace
