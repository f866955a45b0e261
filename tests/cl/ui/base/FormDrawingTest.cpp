#include <algorithm>

#include "cl/core/ScreenTextPrinter.h"
#include "cl/core/Variables.h"
#include "tests/cl/ui/FormRig.h"

namespace {

using FormDrawing = FormTest;

TEST_F(FormDrawing, TheOutlinePictureIsLoadedOnceAndOutlivesTheForms) {
    cl_debug_drawuirects->SetInt(1);
    const auto frameCalls = [&](std::string_view call) {
        const Lines calls = TakeCalls(call);
        return std::count_if(calls.begin(), calls.end(), [](const std::string& line) {
            return line.find("textures/ui/frame") != std::string::npos;
        });
    };
    Load("sprite a { x 0 y 0 width 10 height 10 }", "first").Draw();
    Load("sprite b { x 20 y 0 width 10 height 10 }", "second").Draw();
    EXPECT_LE(frameCalls("LoadTexture"), 1);
    const auto quads = TakeQuads();
    EXPECT_EQ(std::count_if(quads.begin(), quads.end(),
                            [&](const host::DrawnQuad& quad) {
                                const char* name = engine.renderer.GetTextureName(quad.texture);
                                return name && std::string_view(name) == "textures/ui/frame";
                            }),
              8);
    manager.reset();
    g_pFormManager = nullptr;
    EXPECT_EQ(frameCalls("ReleaseTexture"), 0);
}

TEST_F(FormDrawing, WithoutItsPictureTheOutlineIsStillDrawnAndNotLoadedAgain) {
    engine.renderer.textures.Refuse("textures/ui/frame");
    cl_debug_drawuirects->SetInt(1);
    CForm& drawn = Load("sprite a { x 0 y 0 width 10 height 10 }");
    drawn.Draw();
    drawn.Draw();
    const Lines loads = TakeCalls("LoadTexture(\"textures/ui/frame\"");
    EXPECT_EQ(loads.size(), 1u);
    const auto quads = TakeQuads();
    EXPECT_EQ(std::count_if(quads.begin(), quads.end(),
                            [](const host::DrawnQuad& quad) { return quad.texture == kNoHandle; }),
              8);
}

TEST_F(FormDrawing, ControlNamesLeaveTheScreenTextWhite) {
    ScreenTextPrinter printer;
    g_pScreenText = &printer;
    cl_debug_drawuirects->SetInt(1);
    cl_debug_drawuinames->SetInt(1);
    printer.SetColor(PackColor(1, 2, 3, 4));
    Load("sprite a { x 0 y 0 width 10 height 10 }").Draw();
    EXPECT_EQ(printer.GetColor(), kColorWhite);
    g_pScreenText = nullptr;
}

}  // namespace
