#pragma once

#include <array>
#include <cstddef>

#include "cl/effects/marks/Mark.h"

/// The marks that wait to be projected onto entities' models. They wait because a model is posed only once it is in
/// the frame's scene. The result belongs to the entity, which draws it.
class EntityMarks {
public:
    bool IsFull() const { return m_nPending == m_Requests.size(); }
    /// Not for a full queue. An entity that does not exist gets no mark.
    void Queue(int32_t entity, const Mark& mark);
    /// Projects every waiting mark, the newest first.
    void Resolve();
    void Clear() { m_nPending = 0; }

private:
    struct MarkRequest {
        int32_t entity = 0;
        Mark mark;
    };

    std::array<MarkRequest, 32> m_Requests;
    size_t m_nPending = 0;
};
