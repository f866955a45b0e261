#pragma once

#include "cl/hud/CHUDElement.h"
#include "engine/Handles.h"

/// A picture centred on its position. It shows one of up to 16 textures, which scripts call shaders; they stay loaded
/// in the renderer when the sprite goes.
class CHUDSprite final : public CHUDElement {
public:
    static constexpr ElementType kType = ElementType::Sprite;
    static constexpr int kMaxShaders = 16;

    CHUDSprite() : CHUDElement(kType) {}
    static std::unique_ptr<ElementDesc> MakeDesc();

    void Load(const ElementDesc& desc) override;
    void ResolveLinks(const ElementDesc& desc) override;
    void Update() override { StepChangesAndTransitions(); }
    void Draw() override;
    XVec2 GetSize() const override;
    HudValue GetValue(ValueCode code) const override;
    bool SetValue(ValueCode code, const HudValue& value) override;

    /// A shader that fails is reported and takes no index.
    bool AddShader(const char* file, const XString& name = {});
    /// -1 when no shader has that name.
    int FindShader(std::string_view name) const { return m_shaderNames.LookupIndex(name); }
    bool IsShaderValid(int index) const { return index >= 0 && index < m_shaderCount; }
    bool SetCurrentShader(int index);
    int GetCurrentShader() const { return m_current; }
    void SetSize(XVec2 size) { m_look.size = size; }

private:
    struct Desc;
    struct Look {
        XVec2 size{};
        bool sizeByX = true;
        bool sizeByY = true;
        bool drawAsThermo = false;
        bool autoTexScale = false;  ///< The texture repeats with the pixels of the screen.
        XVec2 texScale = {1.0f, 1.0f};
    };

    Look m_look;
    TextureHandle m_shaders[kMaxShaders] = {};
    int m_shaderCount = 0;
    int m_current = 0;
    StringHashTable m_shaderNames{4};
};
