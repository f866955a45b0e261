#pragma once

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

/// Nothing for an empty name.
Texture LoadOptionalTexture(const XString& name);

/// `sizex` and `sizey`.
void AddSizeKeywords(StructTable& table, XVec2& size);
