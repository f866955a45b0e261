/*
 * Finds, reads and parses the HUD script. Read picks the path, keeps the text and starts Parse,
 * which fills the members that the GetDescription methods bind to keywords. The blocks nest:
 * groups hold member blocks, and slots are made by kind.
 */
#include "cl/hud/HudScript.h"

#include <string>
#include <utility>

#include "base/Format.h"
#include "cl/core/Variables.h"
#include "cl/hud/ElementKinds.h"
#include "engine/EngineFile.h"
#include "engine/EngineInterface.h"
#include "engine/XGameRules.h"

namespace {

// A path from the rules is used as it stands; only the variable's text gets the "ui\\" folder in
// front.
const char* GetScriptPath() {
    const XGameRules* rules = gm->GetGameRules();
    return rules && !rules->hudFile.IsEmpty() ? rules->hudFile.c_str() : va("ui\\%s", cl_hud_file->text);
}

}  // namespace

bool HudScript::Read() {
    m_path = GetScriptPath();
    std::optional<TaggedFileText> text = ReadEngineFile(m_path.c_str(), MemoryTag::Temporary);
    if (!text) {
        gm->DPrintf("TRANSKELD: HUD file not found");
        return false;
    }
    m_text = std::move(*text);

    gm->DPrintf("Loading hud script");
    try {
        Parse(m_text.View());
    } catch (const CParserError& error) {
        gm->DPrintf("Parse HUD script error, type %s; keyword %s", GetErrorName(error.code), error.message.c_str());
        return false;
    }
    return true;
}

void HudScript::GetDescription(StructTable& table) {
    // Emptied first, or a second parse would list each kind twice.
    m_slotKinds.clear();
    for (const ElementKind& kind : GetElementKinds()) {
        // Groups have no script word, so a slot cannot declare one.
        if (kind.scriptWord) m_slotKinds.push_back({kind.scriptWord, kind.makeDesc});
    }
    table.Optional("slots", slots, m_slotKinds);
    table.Optional("fonts", fonts);
    table.Optional("groups", groups);
}

void FontDesc::GetDescription(StructTable& table) {
    table.Optional("name", name);
    table.Optional("file", file);
    table.Optional("scale", scale);
}

void GroupDesc::GetDescription(StructTable& table) {
    table.Optional("groupe_name", name);
    table.Optional("hud_slots", members);
}

void GroupMemberDesc::GetDescription(StructTable& table) {
    table.Optional("hud_slots", names);
}
