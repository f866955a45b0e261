/*
 * Holds a sound's settings and wave names, which come either from SetParams or from the text of a
 * description, read line by line as a key, a blank and a value.
 */
#include "host/services/Sample.h"

#include <utility>

#include "base/DataName.h"
#include "base/ParseNumber.h"
#include "host/services/Lines.h"

namespace host {

// The maximum distance comes before the minimum. Length and loudness are left as they were.
void Sample::SetParams(const float& newMaxDist, const float& newMinDist, const float& newMonoDist,
                       const float& newEaxFactor, const float& newVolume, const int32_t& newFlags) {
    maxDist = newMaxDist;
    minDist = newMinDist;
    monoDist = newMonoDist;
    eaxFactor = newEaxFactor;
    volume = newVolume;
    flags = newFlags;
}

// The pointer is into the wave list and lasts until that list is changed; an index out of range
// gives an empty text, not null.
const char* Sample::GetWaveName(int32_t index) {
    return index >= 0 && index < GetWaveCount() ? waves[static_cast<size_t>(index)].c_str() : "";
}

void Sample::ReadDescription(std::string_view text, std::string_view path,
                             const std::function<void(const std::string& message)>& refuse) {
    std::pair<std::string_view, float*> values[] = {{"min_dist", &minDist},
                                                    {"max_dist", &maxDist},
                                                    {"mono_dist", &monoDist},
                                                    {"vol", &volume},
                                                    {"eax_factor", &eaxFactor}};
    // Waves are gathered apart from the current ones, so a description that names no acceptable
    // wave leaves the existing list in place.
    std::vector<std::string> found;
    int lineNumber = 0;
    for (std::string_view rest = text; !rest.empty();) {
        // Blank and skipped lines are counted too, so the number given to `refuse` is the line's
        // place in the text, from 1.
        ++lineNumber;
        const size_t end = rest.find('\n');
        const std::string_view line = Trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);

        const size_t blank = line.find_first_of(" \t");
        // A line without a blank inside has a key but no value. The header "XSAMPLE 1.0" gets past
        // this and is dropped because no key matches it.
        if (blank == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, blank);
        const std::string_view value = Trimmed(line.substr(blank));
        // The length test matters for a value that is a single quote: it both starts and ends with
        // one, and the subtraction below would wrap around.
        if (key == "wave" && value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
            const std::string_view wave = value.substr(1, value.size() - 2);
            if (IsNameInsideGame(wave)) {
                found.emplace_back(wave);
            } else if (refuse) {
                refuse(DescribeNameOutsideGame(wave, path, lineNumber));
            }
        }
        for (auto& [name, field] : values) {
            // "vol 0.5" sets the volume to 0.5; if a key is repeated, its last line wins.
            if (key == name) *field = ParseFloat(value);
        }
    }
    if (!found.empty()) waves = std::move(found);
}

}  // namespace host
