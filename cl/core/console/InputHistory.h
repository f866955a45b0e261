#pragma once

#include "base/RingQueue.h"
#include "cl/core/console/ConsoleLine.h"

class InputLine;

/// The lines entered most recently, and the place that Up and Down have reached among them.
class InputHistory {
public:
    using Entries = RingQueue<ConsoleLine, 63>;

    /// An empty line is not kept. Either way, browsing starts again behind the newest entry.
    void Add(std::u16string_view line);
    void ShowPrevious(InputLine& input);
    void ShowNext(InputLine& input);

    const Entries& GetEntries() const { return m_entries; }

private:
    void Show(InputLine& input) const;

    Entries m_entries;
    int m_cursor = 0;
};
