#pragma once

#include <cstdint>

#include "base/Flags.h"

/// How the scene draws an entity, a model or an instance.
enum class RenderFlag : uint32_t {
    Visible = 0x1,
    Active = 0x2,
    SecondTextureSet = 0x4,  ///< The value 1 in TextureSetMask.
    TextureSetMask = 0x3C,   ///< A number from 0 to 15, not single bits.
    Attached = 0x40,         ///< Placed by a link to another model.
    NearView = 0x80,         ///< Items take it over from the model that carries them.
    MotionVector = 0x100,    ///< The entity wants motion blur; in a render record, the velocity is valid.
    Highlighted = 0x8000,    ///< Passed on to attachments and to the entities that follow this one.
};
KAVLO_FLAGS(RenderFlag);
using RenderFlags = Flags<RenderFlag>;

/// Which of its model's sixteen texture sets is shown.
constexpr int32_t GetTextureSet(RenderFlags flags) {
    return static_cast<int32_t>((flags & RenderFlag::TextureSetMask).Bits() >> 2);
}
