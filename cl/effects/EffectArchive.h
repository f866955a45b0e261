#pragma once

#include <cstdint>

#include "engine/CMedia.h"

class CClEnt;

// What the records of the effects' section of a saved game have in common.

/// An entity, or none, as its number. One that no longer exists loads as null.
void ArchiveEntity(CMedia& archive, CClEnt*& entity);

/// A 32-bit value of any kind as a signed, or as an unsigned word.
template <class Value>
void ArchiveAsInt(CMedia& archive, Value& value) {
    auto word = static_cast<int32_t>(value);
    archive.ArchiveInt(word);
    value = static_cast<Value>(word);
}

template <class Value>
void ArchiveAsUInt(CMedia& archive, Value& value) {
    auto word = static_cast<uint32_t>(value);
    archive.ArchiveUInt(word);
    value = static_cast<Value>(word);
}

/// Writes a pool's count, then each node through `archiveRecord(archive, node)`, the newest first.
template <class Pool, class ArchiveRecord>
void SaveRecords(CMedia& archive, Pool& pool, ArchiveRecord archiveRecord) {
    int count = pool.Count();
    ArchiveAsUInt(archive, count);
    for (auto& node : pool) archiveRecord(archive, node);
}

/// Reads what SaveRecords wrote, and hands each whole record to `restore`. It stops where the archive fails.
template <class Node, class ArchiveRecord, class Restore>
void LoadRecords(CMedia& archive, ArchiveRecord archiveRecord, Restore restore) {
    uint32_t count = 0;
    archive.ArchiveUInt(count);
    for (uint32_t index = 0; index < count && !archive.HasFailed(); ++index) {
        Node node;
        archiveRecord(archive, node);
        if (!archive.HasFailed()) restore(node);
    }
}
