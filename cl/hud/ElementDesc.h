#pragma once

#include <string_view>

#include "base/Color.h"
#include "base/XVec2.h"
#include "cl/core/StructParser.h"
#include "cl/hud/ElementType.h"
#include "cl/hud/transitions/TransitionDesc.h"
#include "engine/Texture.h"

/// A block of the script's `slots`: the keywords that elements have in common. Each kind adds its own.
struct ElementDesc : CStructParser {
    explicit ElementDesc(ElementType elementType) : type(elementType) {}

    void GetDescription(StructTable& table) final;
    virtual void AddOwnKeywords(StructTable& table) = 0;

    ElementType type;
    XString name;
    XVec2 position{};
    uint32_t color = kColorWhite;
    XString linkedTo;
    XString visibleBy;
    bool visible = true;
    uint32_t renderMask = 1;
    bool widescreen = true;
    std::vector<TransitionDesc> transitions;
};

/// A block of a sprite's `shaders`.
struct ShaderDesc final : CStructParser {
    void GetDescription(StructTable& table) override;

    XString file;
    XString name;
};

/// While it lives, the HUD's elements are made from this script, whose file and lines a refused name is reported with.
class HudNameSource {
public:
    HudNameSource(std::string_view file, std::string_view text);
    ~HudNameSource();
    HudNameSource(const HudNameSource&) = delete;
    HudNameSource& operator=(const HudNameSource&) = delete;

private:
    friend bool IsHudNameInsideGame(std::string_view name);

    std::string_view m_file;
    std::string_view m_text;
    const HudNameSource* m_outer;
};

/// Whether a file name that the HUD gives stays inside the game's folder; one that does not is reported.
bool IsHudNameInsideGame(std::string_view name);

/// Nothing for an empty name, and for one outside the game's folder.
Texture LoadOptionalTexture(const XString& name);

/// `sizex` and `sizey`.
void AddSizeKeywords(StructTable& table, XVec2& size);
