// The tokenizer over any text, read in each of its ways: as tokens, as lines, and as a mix of the typed reads that the
// data files use.

#include "cl/core/Script.h"
#include "tests/fuzz/FuzzRig.h"
#include "tests/support/CoreRig.h"

namespace {

void ReadTokens(std::string_view text, bool split) {
    CScript script;
    script.LoadMemory(text);
    char token[64];
    for (size_t reads = 0; reads <= text.size() && !script.AtEnd(); ++reads) script.GetToken(token, split);
}

void ReadLines(std::string_view text) {
    CScript script;
    script.LoadMemory(text);
    char line[32];
    for (size_t reads = 0; reads <= text.size() && !script.AtEnd(); ++reads) script.ReadLine(line);
}

/// The text's own bytes choose the reads, so that every seed drives a different mix.
void ReadMixed(std::string_view text) {
    CScript script;
    script.LoadMemory(text);
    XString name;
    char quoted[16];
    for (size_t reads = 0; reads < text.size() && !script.AtEnd(); ++reads) {
        switch (static_cast<uint8_t>(text[reads]) % 10) {
            case 0:
                script.ReadInt();
                break;
            case 1:
                script.ReadFloat();
                break;
            case 2:
                script.ReadVector();
                break;
            case 3:
                script.ReadNamedVector(name);
                break;
            case 4:
                script.ReadKeyedInt("size");
                break;
            case 5:
                script.ReadWord();
                break;
            case 6:
                script.ReadDelimited(quoted, '"', static_cast<int>(reads % 20), reads % 2 == 0);
                break;
            case 7:
                script.ReadQuoted('\'');
                break;
            case 8:
                script.FindToken(text.substr(reads, 4), reads % 3 == 0, reads % 2 == 0);
                break;
            default:
                script.ExpectToken("{");
                break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // A keyed read reports each token that is not its key, with the whole text, so an input costs as the square of its
    // length: at 1 KiB the fuzzer runs some twenty times as many inputs a second as at the 7 KiB of its largest seed,
    // and the tokenizer's limits (tokens and quoted texts of at most 127 bytes) all lie well within it.
    DefaultMaxLength(argc, argv, 1024);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CoreRig& rig = FuzzRig<CoreRig>();
    const std::string_view text = AsText(data, size);
    ReadTokens(text, false);
    ReadTokens(text, true);
    ReadLines(text);
    ReadMixed(text);
    Forget(rig);
    return 0;
}
