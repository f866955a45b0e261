/*
 * Splits a line into plain words and named values in the constructor, and converts a value to a
 * number only when a reader asks for it by name. The Read overloads reach their text through Take,
 * which marks the value as read, and FindUnread goes by that mark. A value that does not convert
 * has its name kept, so a caller can read everything first and check FindBadValue and FindUnread
 * afterwards.
 */
#include "host/services/Fields.h"

#include <array>
#include <cfloat>
#include <cmath>

#include "base/ParseNumber.h"
#include "base/Text.h"
#include "host/services/Lines.h"

namespace host {
namespace {

/// Takes a quoted text, or else a word up to one of `ends`, off the front of the line.
std::string TakeText(std::string_view& line, std::string_view ends) {
    const bool isQuoted = line.starts_with('"') || line.starts_with('(');
    if (isQuoted) {
        ends = line.front() == '"' ? "\"" : ")";
        line.remove_prefix(1);
    }
    // Without a closing mark the search gives npos and the text runs to the end of the line, where
    // Min keeps the removal within bounds. With one, the extra 1 drops the mark too: "north wall"
    // yields 10 characters and removes 11 here.
    std::string text(line.substr(0, line.find_first_of(ends)));
    line.remove_prefix(Min(text.size() + (isQuoted ? 1 : 0), line.size()));
    return text;
}

}  // namespace

Fields::Fields(std::string_view line) {
    while (!(line = Trimmed(line)).empty()) {
        // An equals sign ends a name but not a value, so a=b=c gives the name a and the value b=c.
        std::string word = TakeText(line, " \t=");
        if (line.starts_with('=')) {
            line.remove_prefix(1);
            m_Fields.push_back({std::move(word), TakeText(line, " \t")});
        } else {
            m_Words.push_back(std::move(word));
        }
    }
}

std::string_view Fields::Word(size_t index) const {
    return index < m_Words.size() ? m_Words[index] : std::string_view();
}

bool Fields::Has(std::string_view name) const {
    for (const Field& field : m_Fields) {
        if (EqualsNoCase(field.name, name)) return true;
    }
    return false;
}

// The first of several values with one name wins. In a=1 a=2 the second stays unmarked, so
// FindUnread reports a.
const std::string* Fields::Take(std::string_view name) {
    for (Field& field : m_Fields) {
        if (!EqualsNoCase(field.name, name)) continue;
        field.wasRead = true;
        return &field.value;
    }
    return nullptr;
}

void Fields::Read(std::string_view name, std::string& value) {
    if (const std::string* text = Take(name)) value = *text;
}

void Fields::RefuseValue(std::string_view name) {
    if (m_BadValue.empty()) m_BadValue = name;
}

std::optional<int64_t> Fields::TakeInteger(std::string_view name) {
    const std::string* text = Take(name);
    if (!text) return std::nullopt;
    const std::string_view number = Trimmed(*text);
    size_t used = 0;
    const int64_t value = ParseInt64(number, kAutoBase, &used);
    // The range spans both 32-bit types because the callers cast: -1 read as uint32_t becomes
    // 4294967295, while 4294967296 is refused.
    if (used == 0 || used != number.size() || value < INT32_MIN || value > UINT32_MAX) {
        RefuseValue(name);
        return std::nullopt;
    }
    return value;
}

void Fields::Read(std::string_view name, int32_t& value) {
    if (const auto number = TakeInteger(name)) value = static_cast<int32_t>(*number);
}

void Fields::Read(std::string_view name, uint32_t& value) {
    if (const auto number = TakeInteger(name)) value = static_cast<uint32_t>(*number);
}

void Fields::Read(std::string_view name, bool& value) {
    value = Get<int32_t>(name, value) != 0;
}

void Fields::Read(std::string_view name, float& value) {
    std::array<float, 1> number{value};
    if (ReadFloats(name, number)) value = number[0];
}

void Fields::Read(std::string_view name, XVec3& value) {
    std::array<float, 3> numbers{};
    if (ReadFloats(name, numbers)) value = {numbers[0], numbers[1], numbers[2]};
}

bool Fields::ReadFloats(std::string_view name, std::span<float> numbers) {
    const std::string* text = Take(name);
    if (!text) return false;

    // Those that the text lacks are 0, as in "origin=500"; a text without any is no number.
    std::string_view rest = Trimmed(*text);
    size_t count = 0;
    for (float& number : numbers) {
        size_t used = 0;
        const double read = ParseDouble(rest, &used);
        // A number too large for a float ends the loop with its text still in `rest`, which
        // refuses the value below. By then `numbers` may be partly filled, so callers pass an
        // array of their own and copy it only on success.
        if (used == 0 || std::abs(read) > FLT_MAX) break;
        number = static_cast<float>(read);
        ++count;
        rest = Trimmed(rest.substr(used));
        if (rest.starts_with(',')) rest = Trimmed(rest.substr(1));
    }
    if (rest.empty() && count > 0) return true;
    RefuseValue(name);
    return false;
}

void Fields::Read(std::string_view name, XEuler& value) {
    value = XEuler::FromVec3(Get(name, value.AsVec3()));
}

std::string_view Fields::FindUnread() const {
    for (const Field& field : m_Fields) {
        if (!field.wasRead) return field.name;
    }
    return {};
}

void Fields::Forget(std::string_view name) {
    // Removes each value of that name, not just the first; a refusal already recorded stays.
    std::erase_if(m_Fields, [name](const Field& field) { return EqualsNoCase(field.name, name); });
}

}  // namespace host
