/*
 * Picks the number of the next loading-screen hint. Pick lists the numbered texts that the book
 * has for the prefix, narrows them by the mode in the first argument and draws one at random. It
 * keeps the result, so the next draw can step over it.
 */
#include "cl/game/LoadingHints.h"

#include <algorithm>
#include <vector>

#include "base/Format.h"
#include "base/Random.h"
#include "engine/CVarsContainer.h"
#include "engine/EngineInterface.h"
#include "platform/Clock.h"

namespace {

using Numbers = std::vector<int32_t>;

/// The numbers from 1 up to the first that the book lacks.
Numbers ListHintsInBook(const char* prefix, BookScope scope) {
    Numbers hints;
    for (int32_t number = 1; gm->LOC_GetBook()->HasText(va("%s%d", prefix, number), scope); ++number) {
        hints.push_back(number);
    }
    return hints;
}

Numbers ListCandidates(Numbers inBook, const CVarsContainer& arguments) {
    const std::string_view mode = arguments[0].GetString();
    Numbers listed;
    for (int i = 1; i < arguments.GetCount(); ++i) listed.push_back(arguments[i].GetInt());

    // When the book has no hint, the answer is still number 1 rather than an empty list.
    if (mode == "full") return inBook.empty() ? Numbers{1} : inBook;
    if (mode == "direct") return listed;
    if (mode != "exclusive") return {};
    // With hints 1 to 4 in the book and 2 listed, 1, 3 and 4 remain.
    std::erase_if(inBook, [&](int32_t number) { return std::ranges::count(listed, number) != 0; });
    return inBook;
}

/// Draws among all candidates but one, and steps over the last hint.
int32_t DrawAvoiding(const Numbers& candidates, int32_t last) {
    if (candidates.size() == 1) return candidates.front();
    const size_t choices = candidates.size() - 1;
    const size_t position = choices > 1 ? Rand() % choices : 0;
    // With candidates 1, 2, 3 and a last hint of 2, position 0 gives 1, and position 1 steps over
    // the 2 to give 3.
    return candidates[candidates[position] < last ? position : position + 1];
}

}  // namespace

int32_t LoadingHints::Pick(const char* prefix, const CVarsContainer& arguments, BookScope scope) {
    const Numbers candidates = ListCandidates(ListHintsInBook(prefix, scope), arguments);
    SeedRandom(platform::TickCount());
    m_nLastLoadingHint = candidates.empty() ? kNoHint : DrawAvoiding(candidates, m_nLastLoadingHint);
    return m_nLastLoadingHint;
}
