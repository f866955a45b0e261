#pragma once

#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "engine/RenderEntityRecord.h"
#include "engine/ServerEventRecord.h"
#include "engine/XMapInfo.h"
#include "tests/support/NoLevel.h"

/// A model of the scene, for tests that care what is asked of it.
class MockInstance : public ISceneInstance {
public:
    MockInstance();
    virtual ~MockInstance();

    MOCK_METHOD(const char*, GetName, (), (override));
    MOCK_METHOD(uint32_t, GetFlags, (), (override));
    MOCK_METHOD(void, SetFlags, (RenderFlags), (override));
    MOCK_METHOD(uint32_t, GetModelFlags, (), (override));
    MOCK_METHOD(void, SetMode, (int32_t), (override));
    MOCK_METHOD(void, SetTransform, (const XVec3*, const XEuler*, const XVec3*), (override));
    MOCK_METHOD(void, GetTransform, (XVec3*, XEuler*, XVec3*), (override));
    MOCK_METHOD(void, AttachTo, (ISceneInstance*, const char*, const char*), (override));
    MOCK_METHOD(void, SetLinkBlock, (ModelLinkBlock*), (override));
    MOCK_METHOD(ISceneInstance*, GetAttachedSystem, (), (override));
    MOCK_METHOD(int32_t, FindTag, (const char*), (override));
    MOCK_METHOD(int32_t, GetTagCount, (), (override));
    MOCK_METHOD(const char*, GetTagName, (int32_t), (override));
    MOCK_METHOD(void, GetTagMatrix, (int32_t, XMatrix&, TagSpace), (override));
    MOCK_METHOD(const char*, GetItemInSlot, (const char*), (override));
    MOCK_METHOD(void, SetAnimState, (const AnimChannelState*, AnimTarget), (override));
    MOCK_METHOD(bool, HasAnimCommands, (int32_t, int32_t), (override));
    MOCK_METHOD(void, GetAnimCommands, (int32_t, int32_t, float, float, AnimCommandList&), (override));
    MOCK_METHOD(int32_t, GetMeshKind, (), (override));
    MOCK_METHOD(bool, PrepareMesh, (int32_t, int32_t, int32_t*), (override));
    MOCK_METHOD(const int32_t*, GetIndices, (), (override));
    MOCK_METHOD(int32_t, GetIndexCount, (), (override));
    MOCK_METHOD(void, GetVertex, (XVec3&, const int32_t*), (override));
    MOCK_METHOD(void, BeginMarks, (IMarkRenderObject*&), (override));
    MOCK_METHOD(void, AddMarks, (const TextureHandle*, const uint32_t*, const int32_t*, const int32_t*, const float*),
                (override));
    MOCK_METHOD(void, EndMarks, (), (override));
    MOCK_METHOD(void, ResetMarks, (), (override));
    bool Command(InstanceCommand command, ...) override;
    /// What Command is given: the code and the addresses that it takes, the others null.
    MOCK_METHOD(bool, Commanded, (InstanceCommand, void*, void*, void*));
    const XBBox& GetWorldBox(BoxSpace) override { return box; }

    XBBox box;
};

/// A scene that holds the instances and models that a test puts there, and keeps what is added to it.
class RecordingScene : public host::EmptyScene {
public:
    ISceneInstance* GetInstance(InstanceHandle handle) override;
    ISceneInstance* GetModel(int32_t renderId) override;
    int32_t AddEntity(const RenderEntityRecord& record) override;

    MOCK_METHOD(int32_t, CollectRooms, (int32_t, const XBBox&, int32_t*), (override));

    using Instances = std::map<int32_t, testing::NiceMock<MockInstance>>;
    Instances instances;  ///< By handle.
    Instances models;     ///< By render id.
    std::vector<RenderEntityRecord> added;

private:
    static ISceneInstance* Find(Instances& among, int32_t key) { return among.contains(key) ? &among[key] : nullptr; }
};

/// A game side that a test furnishes itself; plug it in with `engine.SetGameSide`.
class MockGameSide final : public host::NoLevel {
public:
    IEngineScene* GetScene() override;
    void QueueEvent(const ServerEventRecord& event) override;
    bool GetMapInfo(const char*, XMapInfo& info) override;

    testing::NiceMock<RecordingScene> scene;
    XMapInfo map;  ///< The description of every map.
    std::vector<ServerEventRecord> queued;
};

// The mocks' code is made once, in MockGameSide.cpp, and not again in every test that uses them: their virtual
// functions stand outside the classes, and so do the NiceMocks around them.
extern template class testing::NiceMock<MockInstance>;
extern template class testing::NiceMock<RecordingScene>;
