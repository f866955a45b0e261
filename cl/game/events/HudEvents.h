/*
 * Handlers with one common signature, so that they can be called alike. Each reads the record's
 * fields in its own way: the entity field is an entity number for one, a progress value or two
 * packed bytes for another.
 */
#pragma once

// The server's events that set elements of the HUD.

class CClEntManager;
struct ServerEventRecord;

void SetEntityInfo(CClEntManager& game, const ServerEventRecord& event);
void ShowUseHint(CClEntManager& game, const ServerEventRecord& event);
void ShowPlaceAndTime(CClEntManager& game, const ServerEventRecord& event);
void ShowHelpText(CClEntManager& game, const ServerEventRecord& event);
void SetCrosshairSize(CClEntManager& game, const ServerEventRecord& event);
void SetMissionTimer(CClEntManager& game, const ServerEventRecord& event);
void SetTorpedoReadiness(CClEntManager& game, const ServerEventRecord& event);
void SetTorpedoState(CClEntManager& game, const ServerEventRecord& event);
void DriveHudStub(CClEntManager& game, const ServerEventRecord& event);
void CountHit(CClEntManager& game, const ServerEventRecord& event);
