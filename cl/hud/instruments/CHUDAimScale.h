#pragma once

#include "cl/hud/CHUDElement.h"
#include "engine/Texture.h"
#include "engine/WorldLimits.h"

/// The view through a periscope: a heading tape centred on its position, a mask over the whole screen, and water that
/// runs down the glass.
class CHUDAimScale final : public CHUDElement {
public:
    static constexpr ElementType kType = ElementType::AimScale;

    CHUDAimScale() : CHUDElement(kType) {}
    static std::unique_ptr<ElementDesc> MakeDesc();

    void Load(const ElementDesc& desc) override;
    void Draw() override;
    void Serialize(CMedia& archive) override;
    XVec2 GetSize() const override { return m_size; }

    /// The entity that the periscope belongs to; kNoEntity hides the scale.
    void SetEntity(int32_t entity);

private:
    struct Desc;

    void DrawTape(float entityYaw) const;
    void SpawnDrops();

    XVec2 m_size = {100.0f, 100.0f};
    float m_scaleFactor = 1.0f;  ///< How much of the texture each half of the tape shows.
    Texture m_scaleTexture;
    Texture m_maskTexture;
    int32_t m_entity = kNoEntity;
    float m_dropTimer = 0.0f;
};
