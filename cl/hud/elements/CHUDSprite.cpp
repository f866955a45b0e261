/*
 * Draws one picture out of a list of loaded textures, at its own size plus, where wanted, that of
 * another element. Load fills the list through AddShader, and ResolveLinks finds the element that
 * lends its size. SetCurrentShader, which SetValue also goes through, picks the texture by index.
 * It accepts only indexes that IsShaderValid passes, and the list never shrinks, so the current
 * index stays good once the list holds a texture.
 */
#include "cl/hud/elements/CHUDSprite.h"

#include "base/Text.h"
#include "cl/hud/ElementDesc.h"
#include "engine/Draw.h"
#include "engine/EngineInterface.h"

struct CHUDSprite::Desc final : ElementDesc {
    Desc() : ElementDesc(kType) {}

    void AddOwnKeywords(StructTable& table) override {
        AddSizeKeywords(table, look.size);
        table.Optional("shaders", shaders);
        table.Optional("current", current);
        table.Optional("sizeby", sizeBy);
        table.Optional("sizebyx", look.sizeByX);
        table.Optional("sizebyy", look.sizeByY);
        table.Optional("drawasthermo", look.drawAsThermo);
        table.Optional("autotexscale", look.autoTexScale);
        table.Optional("autotexscale_w", look.texScale.x);
        table.Optional("autotexscale_h", look.texScale.y);
    }

    void Validate() override {
        if (shaders.size() > kMaxShaders) ThrowError("Maximal shaders limit on HUD sprite exceed");
        // An empty list fails here as well, since a current of 0 is not below a size of 0: a
        // sprite from a script needs at least one shader.
        if (current < 0 || current >= std::ssize(shaders)) ThrowError("Incorrect current shader");
    }

    Look look;
    std::vector<ShaderDesc> shaders;
    int32_t current = 0;
    XString sizeBy;
};

std::unique_ptr<ElementDesc> CHUDSprite::MakeDesc() {
    return std::make_unique<Desc>();
}

void CHUDSprite::Load(const ElementDesc& desc) {
    CHUDElement::Load(desc);
    const auto& own = static_cast<const Desc&>(desc);
    m_look = own.look;
    for (const ShaderDesc& shader : own.shaders) AddShader(shader.file.c_str(), shader.name);
    // Taken after the shaders, so that a current one left without a texture by those that failed shows the first
    // rather than an index that holds none.
    SetCurrentShader(own.current);
}

void CHUDSprite::ResolveLinks(const ElementDesc& desc) {
    CHUDElement::ResolveLinks(desc);
    ResolveLink(ElementLink::Size, static_cast<const Desc&>(desc).sizeBy);
}

// Indexes count the successes only: if the second of three files fails, the third gets index 1.
// The name and the texture are stored last, so a failure on the way leaves the list as it was.
bool CHUDSprite::AddShader(const char* file, const XString& name) {
    if (m_shaderCount == kMaxShaders) {
        gm->DPrintf("HUD: adding shader error - exceed shaders limit %d", kMaxShaders);
        return false;
    }
    if (!IsHudNameInsideGame(ViewOf(file))) return false;
    const TextureHandle texture = gm->pRenderer->LoadTexture(file);
    if (texture == kNoHandle) {
        gm->DPrintf("HUD: adding shader error - incorrect texture file name '%s'", file);
        return false;
    }
    if (m_shaderNames.FindNode(name)) {
        gm->DPrintf("HUD: adding shader error - duplicate shader name '%s'", name.c_str());
        // The texture was loaded before the name was checked and is not in the list yet, so it has
        // to be given back here.
        gm->pRenderer->ReleaseTexture(texture);
        return false;
    }
    // The index stored is the count before it grows on the next line, so the two lines must keep
    // their order. An empty name stays out of the table, which lets several unnamed shaders pass
    // the duplicate check.
    if (!name.IsEmpty()) m_shaderNames.Insert(name, static_cast<uint32_t>(m_shaderCount));
    m_shaders[m_shaderCount++] = texture;
    return true;
}

bool CHUDSprite::SetCurrentShader(int index) {
    if (!IsShaderValid(index)) return false;
    m_current = index;
    return true;
}

XVec2 CHUDSprite::GetSize() const {
    const CHUDElement* sizeBy = GetLink(ElementLink::Size);
    // The other element is asked at each call, so its changes show at once. An own size of 10 by
    // 20 and a linked one of 100 by 30 give 110 by 20 if only sizeByX is set.
    const XVec2 added = sizeBy ? sizeBy->GetSize() : XVec2();
    return m_look.size + XVec2{m_look.sizeByX ? added.x : 0.0f, m_look.sizeByY ? added.y : 0.0f};
}

HudValue CHUDSprite::GetValue(ValueCode code) const {
    switch (code) {
        case ValueCode::SpriteSizeX:
            // The sprite's own width without the linked element's share, so that a value read and
            // set back changes nothing.
            return m_look.size.x;
        case ValueCode::SpriteSizeY:
            return m_look.size.y;
        case ValueCode::SpriteShader:
            return m_current;
        default:
            return CHUDElement::GetValue(code);
    }
}

bool CHUDSprite::SetValue(ValueCode code, const HudValue& value) {
    switch (code) {
        case ValueCode::SpriteSizeX:
            m_look.size.x = std::get<float>(value);
            return true;
        case ValueCode::SpriteSizeY:
            m_look.size.y = std::get<float>(value);
            return true;
        case ValueCode::SpriteShader:
            // An invalid index returns false and keeps the texture shown so far.
            return SetCurrentShader(std::get<int32_t>(value));
        default:
            return CHUDElement::SetValue(code, value);
    }
}

void CHUDSprite::Draw() {
    // With an empty list the current index is still 0, but no texture stands there.
    if (m_shaderCount == 0 || !IsVisible()) return;

    Quad quad{.texture = m_shaders[m_current], .centre = GetPosition(), .size = GetSize(), .color = color};
    quad.flags.Set(QuadFlag::Distort, m_look.drawAsThermo);
    if (m_look.autoTexScale) {
        // At a factor of 1 the texture repeats every two pixels of the display.
        const ScreenInfoRecord screen = GetScreenInfo();
        // The casts keep the fraction: 1024 pixels over 640 units make 1.6, where whole numbers
        // would give 1. At 2 pixels per unit, a quad 100 wide covers 200 pixels, and its window of
        // 0.5 * 100 * 2 repeats the texture 100 times.
        const XVec2 pixelsPerUnit = {static_cast<float>(screen.width) / static_cast<float>(screen.virtualWidth),
                                     static_cast<float>(screen.height) / static_cast<float>(screen.virtualHeight)};
        quad.window = {.right = 0.5f * quad.size.x * pixelsPerUnit.x * m_look.texScale.x,
                       .bottom = 0.5f * quad.size.y * pixelsPerUnit.y * m_look.texScale.y};
    }
    DrawOverlay(quad);
}
