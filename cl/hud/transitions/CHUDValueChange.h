#pragma once

#include "cl/hud/CHUDBlockPool.h"
#include "cl/hud/transitions/HudValue.h"

class CHUDElement;

/// A value that is kept for later. A text takes a block of the block pool.
class StoredValue {
public:
    /// False, and empty, when no block is free for a text.
    bool Set(const HudValue& value);
    void Clear() { Set({}); }

    const HudValue& Get() const { return m_value; }
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(m_value); }

private:
    HudValue m_value;
    CHUDBlockPool::Block m_text;
};

/// The pending change of one value of an element. It begins by starting the transitions that run before such a change,
/// and finishes, once those have ended, by setting the value and starting the ones that run after it.
class CHUDValueChange {
public:
    /// `isCurrent` says that the element has this value already, which makes a change needless unless one is pending.
    void Record(ValueCode code, const HudValue& value, bool isCurrent);
    void Begin(ValueCode code, CHUDElement& element);
    void Finish(ValueCode code, CHUDElement& element);

private:
    StoredValue m_value;
    bool m_begun = false;
};
