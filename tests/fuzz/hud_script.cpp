// The HUD script, and with it the structure parser that reads every structured data file.

#include "cl/hud/HudScript.h"
#include "tests/fuzz/FuzzRig.h"
#include "tests/support/CoreRig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CoreRig& rig = FuzzRig<CoreRig>();
    HudScript script;
    try {
        script.Parse(AsText(data, size));
    } catch (const CStructParser::CParserError&) {
        // The reader's one way to refuse a text.
    }
    Forget(rig);
    return 0;
}
