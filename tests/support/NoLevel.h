/*
 * Gives the engine's scene, game-side and obstacle interfaces answers that mean "nothing here":
 * invalid handles, null pointers, false, zero counts and empty bodies. NoLevel owns one EmptyScene
 * and one GameInterface and hands out their addresses, so those pointers are valid only while the
 * NoLevel lives. The effect settings are the exception to the emptiness, because the scene stores
 * them and gives them back. Derived classes override just the answers that they need to change.
 */
#pragma once

#include "engine/GameInterface.h"
#include "engine/IEngineScene.h"
#include "engine/IObstacleList.h"
#include "host/services/IGameSide.h"

namespace host {

/// A scene that holds nothing and draws nothing: no model can be made in it, and no trace meets anything.
class EmptyScene : public IEngineScene {
public:
    bool IsSceneReady() override { return true; }
    void BeginScene() override {}
    void RenderScene() override {}
    void SetStage(RenderStage) override {}
    void SetFrameParams(int32_t, int32_t) override {}
    void SetViewEntity(XViewer&) override {}
    void SetViewer(ISceneInstance*, const float*) override {}

    // No handle is ever given out, which agrees with GetInstance answering null for whatever it is
    // asked.
    InstanceHandle CreateInstance(ModelHandle) override { return kNoHandle; }
    InstanceHandle CreateAttachedInstance(const char*) override { return kNoHandle; }
    void DeleteInstance(InstanceHandle) override {}
    ISceneInstance* GetInstance(InstanceHandle) override { return nullptr; }

    int32_t AddEntity(const RenderEntityRecord&) override { return kNoHandle; }
    ISceneInstance* GetModel(int32_t) override { return nullptr; }
    ISceneInstance* GetRenderEntity(int32_t) override { return nullptr; }
    void AddLight(LightRecord) override {}
    void DrawSpriteBatch(TextureHandle, int32_t, const MarkVertex*, int32_t, const BatchMode*) override {}
    void AddMarks(const BloodMarkRecord*, int32_t) override {}

    void AddMarkBatch(const BloodMarkRecord*, int32_t) override {}
    void SceneOp47() override {}
    void SceneOp59(const char*, const bool*) override {}
    void SceneOp60(int32_t, bool) override {}
    void DisturbParticles(const XVec3&, const XVec3&, float, float, ISceneInstance*) override {}

    // The trace runs its full length: one towards (10, 0, 0) reports exactly that as its end
    // position. Assigning a whole new record also resets the other fields, so nothing from an
    // earlier trace stays in a result that the caller uses again.
    void TraceBox(TraceResult* result, XVec3, XVec3 end, XBBox, TraceMask, int32_t) override {
        *result = {.endPos = end};
    }
    // The three output floats are left untouched, so a caller may read them only after a true
    // answer.
    bool TraceMark(const XVec3&, const XVec3&, const XVec3&, const XVec3&, const XVec3&, float*, float*,
                   float*) override {
        return false;
    }
    int32_t CollectRooms(int32_t, const XBBox&, int32_t*) override { return 0; }

    SceneEffectMode GetEffectMode() override { return m_EffectMode; }
    void SetEffectMode(const SceneEffectMode* mode) override { m_EffectMode = *mode; }
    // This getter and the three below return the address of a member, so a caller changes the
    // setting by writing through the pointer, and the next caller sees the new value.
    XVec3* GetEffectCentre() override { return &m_vEffectCentre; }
    float* GetEffectRadiusA() override { return &m_fEffectRadiusA; }
    float* GetEffectRadiusB() override { return &m_fEffectRadiusB; }
    uint32_t* GetEffectColorSlot() override { return &m_nEffectColor; }

private:
    SceneEffectMode m_EffectMode = SceneEffectMode::Off;
    XVec3 m_vEffectCentre;
    float m_fEffectRadiusA = 0.0f;
    float m_fEffectRadiusB = 0.0f;
    uint32_t m_nEffectColor = 0;
};

/// The game side of an engine that has no maps: enough for the client to start and to run its menus, console and tools.
class NoLevel : public IGameSide, private IObstacleList {
public:
    void Advance(float) override {}
    IEngineScene* GetScene() override { return &m_Scene; }
    GameInterface* GetGameInterface() override { return &m_Game; }
    // IObstacleList is a private base, so outside code gets the list through this method and
    // cannot convert a NoLevel to it directly.
    IObstacleList* GetObstacles() override { return this; }

    void InitMain() override {}
    void ShutdownMain() override {}
    // False leaves the caller's record as it was, so its contents mean nothing unless the caller
    // filled it before.
    bool GetMapInfo(const char*, XMapInfo&) override { return false; }
    bool ReadSaveInfo(const char*, XString&) override { return false; }
    void QueueEvent(const ServerEventRecord&) override {}
    ConnectionState GetConnectionState() override { return ConnectionState::NoGame; }
    void RefreshServerList() override {}
    bool IsBriefingSuppressed() override { return false; }
    const XGameRules* GetGameRules() override { return nullptr; }
    bool LoadGameRules(XGameRules&, const char*) override { return false; }

private:
    void Load(const char*) override {}
    // First equals End, so a loop that starts at First and stops at End runs zero times.
    int32_t First() override { return kNoObstacle; }
    int32_t Next(int32_t) override { return kNoObstacle; }
    int32_t End() override { return kNoObstacle; }
    const char* GetName(int32_t) override { return nullptr; }
    float GetAttenuation(int32_t) override { return 1.0f; }

    EmptyScene m_Scene;
    // OnVideoEnd has an empty body, so it can be called without a check, whereas the surface
    // manager is null and has to be tested. The written return type is needed because the lambda
    // would otherwise return std::nullptr_t.
    GameInterface m_Game = {.OnVideoEnd = [] {}, .GetSurfaceManager = []() -> ISurfaceManager* { return nullptr; }};
};

}  // namespace host
