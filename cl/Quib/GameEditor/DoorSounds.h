#pragma once

// The file "doors_info" of a level holds the sounds of its doors, three quoted texts for each:
//
//     door_sounds
//
//     "gate:hall"
//     "waves/doors/open.xsa"
//     ""
//
// A name without a room part stands for every door of that entity name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/FixedString.h"
#include "base/StringHashTable.h"

/// A door's sounds; an empty text is no sound.
struct TDoorSounds {
    XString name;  ///< "entity:room", with nothing after the colon for a door in no room
    XString openSound;
    XString closeSound;
};

struct TDoorName {
    XString entity;
    XString room;
};

/// The entity part stands before the first colon, the room part after it.
TDoorName SplitDoorName(std::string_view name);

/// The doors of a level with their sounds, in the order in which they were added, and found by their whole names. A
/// name added twice is found as the later record.
class CDoorSoundsTable {
public:
    static constexpr int kMaxDoors = 512;

    void Clear();
    /// The new record's index, or -1 when the table is full.
    int Add(std::string_view name);
    /// Null when no record has the whole name.
    TDoorSounds* Find(std::string_view name);
    int GetCount() const { return static_cast<int>(m_Records.size()); }
    const TDoorSounds& operator[](int index) const { return m_Records[index]; }

    /// Fills in the sounds of the doors that the file names; adds no record. -1 when the file is missing, else 0, also
    /// when it does not load.
    int Load(const std::string& path);
    /// Replaces the file with the doors that have a sound: 0, or -1 when it cannot be written, which leaves the old
    /// one.
    int Save(const std::string& path) const;

private:
    void SetSounds(const TDoorSounds& entry);

    std::vector<TDoorSounds> m_Records;
    StringHashTable m_Index{8};
};

/// Where a level keeps its door sounds.
std::string DoorsInfoPath(std::string_view levelFolder);
