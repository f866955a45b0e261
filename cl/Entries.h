/*
 * Declares the client functions that GetKavloClientAPI puts into the host's table, grouped by the
 * source file that defines them. Their signatures have to fit the table's fields of the same
 * names.
 */
#pragma once

#include <cstdint>

#include "engine/Handles.h"

class CMedia;
class ISurfaceManager;
struct XMapInfo;

// What the host calls. ClientTable says what each entry is for.

// Startup.cpp
void Client_Init();
void Client_Shutdown();

// Frame.cpp
void Client_GameFrame(int32_t unused);
void Client_IdleFrame(int32_t unused);

// GameEntries.cpp
ISurfaceManager* Client_AcquireSurfaceManager();
int32_t Client_ValidateAll();
// Archives the game object first and the HUD after it.
void Client_Archive(CMedia* archive);
void Client_ResetHUD();

// LoadingEntries.cpp
void Client_BeginLoading(const XMapInfo* info);
void Client_LoadingProgress(float fraction);

// InputEntries.cpp
bool Client_IsUIActive();
// Takes one byte per call; a lead byte is held back until the next call completes the character.
void Client_CharInput(int32_t character);
void Client_FormKey(const void* record);
void Client_LuaBreak(int32_t line, const char* source);

// ResourceEntries.cpp
int32_t Client_ConfigString(int32_t index, const char* text);
ModelHandle Client_PrecacheModel(const char* name, int32_t serverId);
SampleHandle Client_PrecacheSound(const char* name, int32_t serverId);
void Client_RemoveModel(InstanceHandle handle);
void Client_RemoveSound(SampleHandle handle);
