#include "host/driver/server/FieldIo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace host {
namespace {

constexpr float kFullTurn = 360.0f;
/// How many steps of a float's precision a rounded number may lie off: more than the noise of a few operations,
/// far less than any value that a person gives.
constexpr float kNoiseSteps = 8.0f;
/// Beyond this many decimals a value is taken as it is.
constexpr int kMostDecimals = 6;

std::string ShortestText(float value) {
    char text[32];
    return {text, std::to_chars(text, std::end(text), value).ptr};
}

float LargestPart(const XVec3& value) {
    return std::max({std::fabs(value.x), std::fabs(value.y), std::fabs(value.z)});
}

}  // namespace

void FieldIo::operator()(const char* minName, const char* maxName, XBBox& box) {
    if (m_pInput) {
        m_pInput->Read(minName, box.min);
        m_pInput->Read(maxName, box.max);
        return;
    }
    const float scale = std::max(LargestPart(box.min), LargestPart(box.max));
    *m_pOutput += ' ' + std::string(minName) + '=' + ToText(box.min, scale);
    *m_pOutput += ' ' + std::string(maxName) + '=' + ToText(box.max, scale);
}

std::string FieldIo::ToText(const XVec3& value, float scale) const {
    scale = std::max(scale, LargestPart(value));
    return NumberText(value.x, scale) + ',' + NumberText(value.y, scale) + ',' + NumberText(value.z, scale);
}

std::string FieldIo::ToText(const XEuler& value) const {
    const XVec3 angles = value.AsVec3();
    return NumberText(angles.x, kFullTurn) + ',' + NumberText(angles.y, kFullTurn) + ',' +
           NumberText(angles.z, kFullTurn);
}

std::string FieldIo::NumberText(float value, float scale) const {
    if (m_Numbers == Numbers::Exact || !std::isfinite(value)) return ShortestText(value);
    const float noise =
        kNoiseSteps * std::numeric_limits<float>::epsilon() * std::max(std::fabs(scale), std::fabs(value));
    if (std::fabs(value) <= noise) return "0";
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
        char text[64];
        const char* const start = text;
        const char* end = std::to_chars(text, std::end(text), value, std::chars_format::fixed, decimals).ptr;
        float written = 0.0f;
        std::from_chars(text, end, written);
        if (std::fabs(written - value) <= noise) return std::string(start, end);
    }
    return ShortestText(value);
}

}  // namespace host
