#pragma once

#include <cstdint>

/// The types of CEvent that a client entity acts on, with their arguments after the command word.
enum EntityCommandType : int32_t {
    kEventPlaySound = 1,      ///< slot, sample name
    kEventStartTrail = 85,    ///< id, texture, first tag, second tag, width, colour
    kEventStopTrail = 86,     ///< id
    kEventAttachModel = 197,  ///< model, tag, lifetime, fade time, slot
};

/// The game's table of the command words in animations.
class IEventTypes {
public:
    /// The event type of a command word. For an unknown word it is one that nobody acts on.
    virtual int32_t FindType(const char* word) = 0;

protected:
    ~IEventTypes() = default;
};
