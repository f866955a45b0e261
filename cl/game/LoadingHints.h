#pragma once

#include <cstdint>

#include "engine/ILocBook.h"

class CVarsContainer;

/// Chooses among the hints of the loading screen, whose keys are a prefix and a number from 1 up. While there is a
/// choice, the same hint does not come twice in a row.
class LoadingHints {
public:
    static constexpr int32_t kNoHint = -1;

    /// The number of the next hint. The first argument is the mode: "full" for any hint, "direct" for one of the
    /// numbers that follow, "exclusive" for any but those.
    int32_t Pick(const char* prefix, const CVarsContainer& arguments, BookScope scope);

    void ForgetLast() { m_nLastLoadingHint = 0; }

private:
    int32_t m_nLastLoadingHint = 0;
};
