#pragma once

#include <string>
#include <string_view>

#include "cl/hud/ElementDesc.h"
#include "engine/EngineFile.h"

struct FontDesc final : CStructParser {
    void GetDescription(StructTable& table) override;

    XString name;
    XString file;
    float scale = 1.0f;
};

struct GroupMemberDesc final : CStructParser {
    void GetDescription(StructTable& table) override;

    XString names;
};

struct GroupDesc final : CStructParser {
    void GetDescription(StructTable& table) override;

    XString name;
    std::vector<GroupMemberDesc> members;
};

/// All that a HUD script declares, in its order. docs/HUD.md describes the language.
struct HudScript final : CStructParser {
    /// Reads the script of the game's rules or, when they name none, that of "cl_hud_file". Reports a failure.
    bool Read();
    void GetDescription(StructTable& table) override;

    /// The file last read, and its text.
    const std::string& GetPath() const { return m_path; }
    std::string_view GetText() const { return m_text.View(); }

    std::vector<FontDesc> fonts;
    std::vector<std::unique_ptr<ElementDesc>> slots;
    std::vector<GroupDesc> groups;

private:
    std::vector<StructItemKind<ElementDesc>> m_slotKinds;
    std::string m_path;
    TaggedFileText m_text;
};
