#pragma once

#include <gmock/gmock.h>

#include "cl/entity/IEntityEffects.h"

/// Stands in for the effects manager for as long as it lives.
class MockEntityEffects : public IEntityEffects {
public:
    MockEntityEffects();
    virtual ~MockEntityEffects();

    MOCK_METHOD(bool, OnEntityEvent, (CClEnt*, EventCode, int32_t, EntityLife), (override));
    MOCK_METHOD(void, SpawnOwnedEffect, (OwnedEffect, CClEnt*), (override));
    MOCK_METHOD(void, StartTagTrail, (CClEnt*, const char*, const char*, const char*, float, int32_t, uint32_t),
                (override));
    MOCK_METHOD(void, StopTagTrail, (CClEnt*, int32_t), (override));
    MOCK_METHOD(void, AttachModel, (CClEnt*, const char*, const char*, float, float, int32_t), (override));
    MOCK_METHOD(void, DetachModel, (CClEnt*, int32_t), (override));
    MOCK_METHOD(void, QueueAllyIcon, (int32_t), (override));
};

// Made once, in MockEntityEffects.cpp, as the mocks of MockGameSide.h are.
extern template class testing::NiceMock<MockEntityEffects>;
