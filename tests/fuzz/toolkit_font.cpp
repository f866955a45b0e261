// The toolkit's reader of font faces: a game font file joins the font list as a face, which texts then find by its
// atlas's name, or as the default, and measure glyph by glyph.

#include <memory>

#include "Quib/GUIShared/Toolkit.h"
#include "Quib/RendererWrapper/BaseFont.h"
#include "Quib/RendererWrapper/FontList.h"
#include "Quib/RendererWrapper/QuibFont.h"
#include "cl/Quib/SpecificFiles/QXFont.h"
#include "tests/fuzz/FuzzRig.h"
#include "tests/support/CoreRig.h"
#include "tests/support/TestFonts.h"

namespace {

std::unique_ptr<CBaseFont> CreateFace() {
    return std::make_unique<CQXFont>();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteSeedsIfAsked({{"8bit.jfn", [] { return TestFontBytes("atlas.tga"); }},
                       {"wide.jfn", [] { return WideTestFontBytes(u"\u0401\u0410"); }}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CoreRig& rig = FuzzRig<CoreRig>();
    WriteInput("font/fuzz.jfn", AsText(data, size));
    TToolkitStartupInfo& startup = *GetToolkitStartupInfo();
    startup.pfnCreateFontFace = CreateFace;
    {
        CFontList fonts;
        fonts.AddFontFile("font/fuzz");
        fonts.AddFontFile("font/fuzz.jfn");
        g_toolkit.pFontList = &fonts;

        CQuibFont font;
        font.font_scale = {2.0f, 0.5f};
        // The seed's atlas, the default "small", none, and whatever the input named its atlas.
        for (const char* name : {"atlas", "small", "", fonts.GetAt(0)->GetName()}) {
            font.SetName(name);
            for (int code = 0; code < 256; ++code) font.GetCharSize(static_cast<char>(code));
        }
        if (const CBaseFont* face = fonts.GetDefaultFont()) {
            for (const int code : {-1, 0, 255, 256, 1 << 20}) face->GetCharSize(code);
            face->HasImage();
        }
        g_toolkit.pFontList = nullptr;
    }
    startup.pfnCreateFontFace = nullptr;
    Forget(rig);
    return 0;
}
