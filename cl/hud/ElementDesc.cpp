/*
 * Binds the script's keywords to the fields of element descriptions and checks the file names that
 * the HUD is given. While a HudNameSource lives, a refused name is reported with its file and
 * line.
 */
#include "cl/hud/ElementDesc.h"

#include <utility>

#include "base/DataName.h"
#include "cl/hud/ElementKinds.h"
#include "engine/Print.h"

void ElementDesc::GetDescription(StructTable& table) {
    table.Necessary("name", name);
    table.Optional("xpos", position.x);
    table.Optional("ypos", position.y);
    table.Optional("linkedto", linkedTo);
    table.Optional("visibleby", visibleBy);
    table.Optional("isvisible", visible);

    // The type must be set before this runs, since it decides which of the shared keywords the
    // element accepts.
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

namespace {

const HudNameSource* g_hudNameSource = nullptr;

}  // namespace

// Sources nest: each keeps the one before it and puts it back when destroyed, so they must end in
// reverse order, as local variables do.
HudNameSource::HudNameSource(std::string_view file, std::string_view text)
    : m_file(file), m_text(text), m_outer(std::exchange(g_hudNameSource, this)) {}

HudNameSource::~HudNameSource() {
    g_hudNameSource = m_outer;
}

bool IsHudNameInsideGame(std::string_view name) {
    if (IsNameInsideGame(name)) return true;
    // A name from a save or from the server has no script line.
    const HudNameSource* source = g_hudNameSource;
    PrintError("%s", source ? DescribeNameOutsideGame(name, source->m_file, LineOfName(source->m_text, name))
                            : DescribeNameOutsideGame(name, "", 0));
    return false;
}

Texture LoadOptionalTexture(const XString& name) {
    // The test for an empty name comes first, so that leaving out an optional texture prints no
    // error. A refused name gives an empty texture as well.
    return name.IsEmpty() || !IsHudNameInsideGame(name.View()) ? Texture() : Texture(name.c_str());
}
