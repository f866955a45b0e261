/*
 * Cuts one item at a time off the front of a view, trying the markup sequences before plain
 * characters. The text is not copied and must outlive the reader. Where markup is cut off, the
 * rest is emptied, so further calls give nothing either.
 */
#include "cl/core/MarkupReader.h"

#include "base/ParseNumber.h"
#include "base/Text.h"

namespace {

using enum MarkupItem::Kind;

constexpr std::u16string_view kOpening = u"\\$";
constexpr std::u16string_view kClosing = u"$\\";
constexpr size_t kLineSpacingLength = 3;
constexpr size_t kMaxColorLength = 64;

}  // namespace

std::optional<MarkupItem> MarkupReader::Next() {
    while (!m_rest.empty()) {
        // These come before kOpening, which begins them as well: otherwise "\$t$\" would be read
        // as a colour.
        if (Skip(u"\\$t$\\") || Skip(u"\t")) return MarkupItem{Tab};
        if (Skip(u"\\$n$\\") || Skip(u"\n")) return MarkupItem{NewLine};
        if (m_lineSpacing == LineSpacing::Known && Skip(u"\\$i")) return ReadLineSpacing();
        if (Skip(kOpening)) return ReadColor();

        const char16_t character = m_rest.front();
        m_rest.remove_prefix(1);
        if (character >= u' ') return MarkupItem{.kind = Character, .character = character};
    }
    return std::nullopt;
}

bool MarkupReader::Skip(std::u16string_view sequence) {
    // front() needs a text that is not empty, which the loop in Next ensures.
    if (m_rest.front() != sequence.front() || !m_rest.starts_with(sequence)) return false;
    m_rest.remove_prefix(sequence.size());
    return true;
}

std::optional<MarkupItem> MarkupReader::ReadLineSpacing() {
    const std::u16string_view number = m_rest.substr(0, kLineSpacingLength);
    m_rest.remove_prefix(number.size());
    if (number.size() < kLineSpacingLength) return std::nullopt;
    return MarkupItem{.kind = MarkupItem::Kind::LineSpacing, .lineSpacing = ParseFloat(WideToAnsi(number))};
}

std::optional<MarkupItem> MarkupReader::ReadColor() {
    const size_t end = m_rest.find(kClosing);
    if (end == std::u16string_view::npos) {
        m_rest = {};
        return std::nullopt;
    }
    const std::u16string_view digits = m_rest.substr(0, end).substr(0, kMaxColorLength);
    // The whole markup goes, even when only 64 characters of it were kept.
    m_rest.remove_prefix(end + kClosing.size());
    return MarkupItem{.kind = Color, .color = ParseUInt(WideToAnsi(digits), 16)};
}
