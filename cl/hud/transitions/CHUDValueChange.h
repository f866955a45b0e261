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
    // A change is recorded unless the same one is pending already, or none is and the element has the value. Each
    // ignores a code of another kind of value.
    void RecordBool(ValueCode code, bool current, bool value);
    void RecordFloat(ValueCode code, float current, float value);
    void RecordColor(ValueCode code, uint32_t current, uint32_t value);
    void RecordInt(ValueCode code, int32_t current, int32_t value);
    void RecordText(ValueCode code, std::u16string_view current, std::u16string_view value);

    void Begin(ValueCode code, CHUDElement& element);
    void Finish(ValueCode code, CHUDElement& element);

private:
    /// False when nothing is to be recorded.
    bool IsNew(const HudValue& current, const HudValue& value) const;
    void Record(const HudValue& value);

    StoredValue m_value;
    bool m_begun = false;
};
