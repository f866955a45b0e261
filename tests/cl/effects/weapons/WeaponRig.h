#pragma once

#include "cl/effects/EffectKit.h"
#include "tests/cl/effects/EffectsRig.h"

/// The effects, with a guard at the origin whose weapon points along +x.
class WeaponEffectsTest : public EffectsTest {
protected:
    static constexpr XVec3 kMuzzle{890.0f, 1246.0f, 285.0f};

    std::vector<host::DrawnSprite> TakeSprites() { return TakeDraws().sprites; }

    /// Updates one effect at exactly this age, outside any frame.
    void UpdateAtAge(EffectNode& node, float age) {
        TakeDraws();
        TakeSceneFrame();
        node.m_fAge = age;
        node.m_pType->Update(node);
    }

    /// The newest instance whose model's path holds this text.
    host::Instance& Showing(std::string_view pathPart) {
        const std::vector<host::Instance*> instances = scene.FindInstances(pathPart);
        if (instances.empty()) throw std::runtime_error("nothing shows " + std::string(pathPart));
        return *instances.back();
    }

    CClEnt& guard = AddEntity(1);
};
