#include "host/services/Fields.h"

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
    std::string text(line.substr(0, line.find_first_of(ends)));
    line.remove_prefix(Min(text.size() + (isQuoted ? 1 : 0), line.size()));
    return text;
}

}  // namespace

Fields::Fields(std::string_view line) {
    while (!(line = Trimmed(line)).empty()) {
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

void Fields::Read(std::string_view name, int32_t& value) {
    if (const std::string* text = Take(name)) value = static_cast<int32_t>(ParseInt64(*text, kAutoBase));
}

void Fields::Read(std::string_view name, uint32_t& value) {
    if (const std::string* text = Take(name)) value = ParseUInt(*text, kAutoBase);
}

void Fields::Read(std::string_view name, bool& value) {
    value = Get<int32_t>(name, value) != 0;
}

void Fields::Read(std::string_view name, float& value) {
    if (const std::string* text = Take(name)) value = ParseFloat(*text);
}

void Fields::Read(std::string_view name, XVec3& value) {
    const std::string* text = Take(name);
    if (!text) return;

    std::string_view rest = *text;
    for (int axis = 0; axis < 3; ++axis) {
        size_t used = 0;
        value[axis] = ParseFloat(rest, &used);
        rest.remove_prefix(used);
        if (rest.starts_with(',')) rest.remove_prefix(1);
    }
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
    std::erase_if(m_Fields, [name](const Field& field) { return EqualsNoCase(field.name, name); });
}

}  // namespace host
