#pragma once

#include "cl/Quib/QXControls/DornaDeskTop.h"
#include "engine/IEngineCvars.h"
#include "host/services/game/ToolTypes.h"
#include "tests/cl/ClientRig.h"

/// The whole module with its toolkit shown, a world with the local player in it, and the world's types declared.
class EditorTest : public ClientTest {
protected:
    EditorTest() {
        host::DeclareToolTypes(engine.windowInfo);
        player = &Spawn(1, host::EntityType::Player, kLocalPlayerName);
        engine.cvars.SetInt("cl_show_ui_editor", 1);
    }

    WorldEntity& Spawn(int32_t number, host::EntityType type, const char* name = "") {
        WorldEntity& entity = world.Spawn(number, type);
        entity.name = name;
        return entity;
    }

    template <class T>
    T* Open() {
        return CreateControl<T>(desktop);
    }

    int32_t Cvar(const char* name) { return engine.cvars.GetInt(name); }

    host::World& world = gameSide.world;
    CDornaDeskTop* desktop = GetDornaDeskTop();
    WorldEntity* player = nullptr;
};
