#pragma once

#include "cl/entity/CClEnt.h"
#include "cl/entity/RecordStore.h"
#include "engine/AuxRecord.h"

/// The client's entities, by entity number.
using EntityStore = RecordStore<CClEnt>;

/// What the client knows of the players, by player number.
using AuxRecordStore = RecordStore<AuxRecord>;
