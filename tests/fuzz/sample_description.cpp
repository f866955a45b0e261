// A sound sample's description, an ".xsa", as the host reads it, written again by the sample editor and read back: what
// the editor writes must read back as it was written.

#include <cstdlib>

#include "cl/Quib/GameEditor/XSampleFile.h"
#include "host/services/Sample.h"
#include "tests/fuzz/FuzzRig.h"

namespace {

TXSA_InfoStruct InfoOf(host::Sample& sample) {
    return {.MaxDist = sample.GetMaxDist(),
            .MinDist = sample.GetMinDist(),
            .MonoDist = sample.GetMonoDist(),
            .EAXFactor = sample.GetEaxFactor(),
            .Volume = sample.GetVolume()};
}

std::string Resaved(host::Sample& sample) {
    return XSampleText(InfoOf(sample), sample);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::Sample first("waves/fuzz");
    first.ReadDescription(AsText(data, size));
    const std::string text = Resaved(first);

    host::Sample second("waves/other");
    second.ReadDescription(text);
    if (Resaved(second) != text) std::abort();
    return 0;
}
