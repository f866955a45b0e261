// The game's font files, 8-bit and wide, loaded and then drawn with, so that a glyph table that loads is also used.

#include "cl/core/BitmapFont.h"
#include "tests/fuzz/FuzzRig.h"
#include "tests/support/CoreRig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked({{"8bit.jfn", [] { return TestFontBytes(); }},
                       {"wide.jfn", [] { return WideTestFontBytes(u"\u0401\u0410\u044f\u2116"); }}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CoreRig& rig = FuzzRig<CoreRig>();
    WriteInput("font/fuzz.jfn", AsText(data, size));
    CBitmapFont font;
    font.Load("font/fuzz");
    font.DrawText(10, 10, 0xffffffff, 1.0f, 1.0f, u"Ab \u0410\u044f\u2116~\x7f");
    font.DrawTextF({5.0f, 5.0f}, 0xffffffff, {2.0f, 0.5f}, u"x\ny\u0401");
    Forget(rig);
    return 0;
}
