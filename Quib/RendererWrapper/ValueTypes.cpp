// How images and fonts appear in form files and in the property inspector.

#include "Quib/PropSystem/Registration.h"
#include "Quib/RendererWrapper/Image.h"
#include "Quib/RendererWrapper/QuibFont.h"

// Each property pairs a registered name with a member. The type names passed as strings, such as
// "TColor32", are not checked by the compiler, so a misspelt one still builds.
void CImage::RegisterType() {
    RegisterPlainStruct<CImage>("CImage")
        .Property("size", &CImage::size)
        .Property("hot_spot", &CImage::hot_spot)
        .Property("align", &CImage::align)
        .Property("color", &CImage::color, "TColor32")
        .Property("angle", &CImage::angle)
        .Property("file_name", &CImage::file_name, "CImageFileName", kPropertySetOnHolder)
        .Setter<&CImage::SetFileName>();
    // These are the five ids that kSystemImages loads, plus the invalid one that a new
    // CSharedImagePointer starts with. A further system image needs a row in both tables, or its
    // id has no registered name.
    RegisterEnum<TImageListImageID>("TImageListImageID", {
                                                             {"invalid", TImageListImageID::invalid},
                                                             {"sys_bt_close", TImageListImageID::sys_bt_close},
                                                             {"sys_bt_minimize", TImageListImageID::sys_bt_minimize},
                                                             {"sys_bt_maximize", TImageListImageID::sys_bt_maximize},
                                                             {"sys_bt_normalize", TImageListImageID::sys_bt_normalize},
                                                             {"sys_bt_help", TImageListImageID::sys_bt_help},
                                                         });
}

void CQuibFont::RegisterType() {
    // The setter call stays directly after the name property, as it does after file_name in
    // CImage, because the chain ties the two together only by their order.
    RegisterPlainStruct<CQuibFont>("CQuibFont")
        .Property("font_height", &CQuibFont::font_height)
        .Property("font_scale", &CQuibFont::font_scale)
        .Property("color", &CQuibFont::color, "TColor32")
        .Property("name", &CQuibFont::name, kPropertySetOnHolder)
        .Setter<&CQuibFont::SetNameText>();
}
