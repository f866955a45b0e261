#include "cl/hud/ElementDesc.h"

#include "cl/hud/ElementKinds.h"

void ElementDesc::GetDescription(StructTable& table) {
    table.Necessary("name", name);
    table.Optional("xpos", position.x);
    table.Optional("ypos", position.y);
    table.Optional("linkedto", linkedTo);
    table.Optional("visibleby", visibleBy);
    table.Optional("isvisible", visible);

    const Flags<CommonKeyword> accepted = GetElementKind(type).keywords;
    if (accepted.Has(CommonKeyword::Color)) table.Optional("color", color);
    if (accepted.Has(CommonKeyword::RenderMask)) table.Optional("rendermask", renderMask);
    if (accepted.Has(CommonKeyword::Widescreen)) table.Optional("widescreen", widescreen);
    if (accepted.Has(CommonKeyword::Transitions)) table.Optional("transitions", transitions);
    AddOwnKeywords(table);
}

void ShaderDesc::GetDescription(StructTable& table) {
    table.Optional("file", file);
    table.Optional("name", name);
}

void AddSizeKeywords(StructTable& table, XVec2& size) {
    table.Optional("sizex", size.x);
    table.Optional("sizey", size.y);
}

Texture LoadOptionalTexture(const XString& name) {
    return name.IsEmpty() ? Texture() : Texture(name.c_str());
}
