/*
 * Describes the sample values to the grid and writes them out as a sample description file. The
 * numbers in the file come from the caller's values, while the wave names come from the loaded
 * sample. SaveXSampleFile therefore needs a valid handle, and it checks the target before it
 * writes.
 */
#include "cl/Quib/GameEditor/XSampleFile.h"

#include "Quib/GUIShared/TextSource.h"
#include "Quib/GUIShared/Toolkit.h"
#include "Quib/PropSystem/Registration.h"
#include "Quib/PropSystem/TypesList.h"
#include "base/Format.h"
#include "engine/EngineInterface.h"
#include "engine/IEngineFileSystem.h"
#include "engine/IEngineSound.h"
#include "engine/ISoundSample.h"

// Repeated calls are harmless: the type is registered once, and not before the types list exists.
// The two flags get no row.
void TXSA_InfoStruct::Register() {
    if (!g_toolkit.pTypesList || FindRegisteredType(kTypeName)) return;
    // The grid shows the rows in this order.
    RegisterStruct<TXSA_InfoStruct>(kTypeName)
        .Property("MaxDist", &TXSA_InfoStruct::MaxDist)
        .Property("MinDist", &TXSA_InfoStruct::MinDist)
        .Property("MonoDist", &TXSA_InfoStruct::MonoDist)
        .Property("Volume", &TXSA_InfoStruct::Volume)
        .Property("EAXFactor", &TXSA_InfoStruct::EAXFactor);
}

std::string XSampleText(const TXSA_InfoStruct& info, ISoundSample& sample) {
    std::string text = "XSAMPLE 1.0\n{\t//\tReSaved by Quib editor v-1.-1\n\n";
    const std::pair<const char*, float> values[] = {{"min_dist", info.MinDist},
                                                    {"max_dist", info.MaxDist},
                                                    {"mono_dist", info.MonoDist},
                                                    {"vol", info.Volume},
                                                    {"eax_factor", info.EAXFactor}};
    // Each key is padded to 20 characters and each number has six decimals, so a volume of 0.5
    // becomes "vol", 17 spaces and 0.500000.
    for (const auto& [key, value] : values) text += Format("\t%-20s%f\n", key, static_cast<double>(value));
    text += "\n\n";
    // Waves cannot be edited here, so they are copied from the sample; otherwise saving would drop
    // them. A wave without a name is left out.
    for (int32_t index = 0; index < sample.GetWaveCount(); ++index) {
        if (const char* wave = sample.GetWaveName(index)) text += Format("\twave\t\t\"%s\"\n", wave);
    }
    text += "}\n\n";
    return text;
}

void SaveXSampleFile(SampleHandle sample, const TXSA_InfoStruct& info, const char* path) {
    if (!gm->pSound->IsSampleValid(sample)) return ReportToolkitError("An Invalid Sample");
    ISoundSample* loaded = gm->pSound->GetSample(sample);
    if (!loaded) return;
    // Tested before the text is built, so a read-only file gives the user a reason and is left
    // untouched.
    if (FileAttributes{gm->pFileSystem->GetAttributes(path)}.IsReadOnly()) {
        return ReportToolkitError("Failure to save File \"%s\"\nReason : File Is read only", path);
    }
    CTextSource output;
    output.SetText(XSampleText(info, *loaded).c_str());
    output.SaveToFile(path);
}
