#pragma once

#include "base/AdvList.h"
#include "base/SmartStr.h"

/// A list of strings that it owns.
class CStringList : public CAdvList<std::unique_ptr<TSmartStr>, Duplicates::Allowed> {
public:
    /// Returns the new entry's index. A null text is an empty one.
    int AddString(const char* text);
    /// Appends empty entries until there is one at `index`. A null text leaves that entry as it is.
    void SetString(int index, const char* text);
    /// The index of the last entry that equals the text, or -1.
    int FindString(const char* text) const;
    /// Removes the entry that `FindString` finds, and returns the index it had.
    int RemoveString(const char* text);
};
