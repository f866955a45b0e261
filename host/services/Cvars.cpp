/*
 * Stores each variable as text, float and int together, beside the initial value that Reset
 * restores. The typed Register methods only build that initial value and share one path, while the
 * setters create a missing variable on the spot. Callers get pointers to the stored entries
 * themselves, so a later set shows through a pointer obtained at registration.
 */
#include "host/services/Cvars.h"

#include "base/ParseNumber.h"
#include "base/Text.h"
#include "host/services/CallTrace.h"

namespace host {
namespace {

// Fills all three forms at once, so that the getters needn't parse anything.
void AssignText(CVar& variable, const char* text) {
    // The text may be the variable's own.
    const std::string value(ViewOf(text));
    CopyText(variable.text, value);
    variable.floatValue = ParseFloat(value);
    variable.intValue = ParseInt(value);
}

// Copies the value alone. Assigning the whole struct would also overwrite the name and the flags,
// and an initial value carries no name.
void AssignValue(CVar& variable, const CVar& source) {
    CopyText(variable.text, source.text);
    variable.floatValue = source.floatValue;
    variable.intValue = source.intValue;
}

}  // namespace

CVar* Cvars::RegisterFloat(const char* name, float defaultValue, CVarFlags flags) {
    CVar initial;
    initial.SetFloat(defaultValue);
    return Register(name, initial, flags);
}

CVar* Cvars::RegisterInt(const char* name, int32_t defaultValue, CVarFlags flags) {
    CVar initial;
    initial.SetInt(defaultValue);
    return Register(name, initial, flags);
}

CVar* Cvars::RegisterString(const char* name, const char* defaultValue, CVarFlags flags) {
    CVar initial;
    AssignText(initial, defaultValue);
    return Register(name, initial, flags);
}

CVar* Cvars::Register(const char* name, const CVar& initial, CVarFlags flags) {
    m_Trace.Note("Register", name, initial.text, flags.Bits());
    // Must be asked before Obtain, which creates the entry and would make every name look known.
    const bool isNew = !Find(name);
    Entry& entry = Obtain(ViewOf(name));
    if (isNew) AssignValue(entry.current, initial);
    // Only the first registration sets the initial value and the flags; later ones just return the
    // variable. After SetInt("x", 5), RegisterInt("x", 1) leaves the value at 5, and Reset then
    // makes it 1.
    if (!entry.registered) {
        entry.registered = true;
        entry.initial = initial;
        entry.current.flags = flags;
    }
    return &entry.current;
}

CVar* Cvars::Find(const char* name) {
    const auto found = m_Entries.find(ViewOf(name));
    return found == m_Entries.end() ? nullptr : &found->second.current;
}

// An unknown name reads as zero, or as empty text in GetString, and isn't created by asking.
int32_t Cvars::GetInt(const char* name) {
    const CVar* variable = Find(name);
    return variable ? variable->intValue : 0;
}

float Cvars::GetFloat(const char* name) {
    const CVar* variable = Find(name);
    return variable ? variable->floatValue : 0.0f;
}

const char* Cvars::GetString(const char* name) {
    const CVar* variable = Find(name);
    return variable ? variable->text : "";
}

void Cvars::SetInt(const char* name, int32_t value, SetBy by) {
    m_Trace.Note("SetInt", name, value, by);
    if (CVar* variable = FindOrCreate(name)) variable->SetInt(value);
}

void Cvars::SetFloat(const char* name, float value, SetBy by) {
    m_Trace.Note("SetFloat", name, value, by);
    if (CVar* variable = FindOrCreate(name)) variable->SetFloat(value);
}

void Cvars::SetString(const char* name, const char* value, SetBy by) {
    // A player's password stays out of the trace, which goes to the log.
    m_Trace.Note("SetString", name, EqualsNoCase(ViewOf(name), "password") ? "(hidden)" : value, by);
    if (CVar* variable = FindOrCreate(name)) AssignText(*variable, value);
}

// Ignores an unknown name. A variable that was set but never registered goes back to the value of
// a default CVar.
void Cvars::Reset(const char* name) {
    m_Trace.Note("Reset", name);
    const auto found = m_Entries.find(ViewOf(name));
    if (found != m_Entries.end()) AssignValue(found->second.current, found->second.initial);
}

std::vector<std::string_view> Cvars::GetNames() const {
    std::vector<std::string_view> names;
    for (const auto& [name, entry] : m_Entries) names.push_back(name);
    return names;
}

// The setters drop a value given for an empty name instead of creating a nameless entry.
CVar* Cvars::FindOrCreate(const char* name) {
    return ViewOf(name).empty() ? nullptr : &Obtain(name).current;
}

Cvars::Entry& Cvars::Obtain(std::string_view name) {
    auto found = m_Entries.find(name);
    if (found == m_Entries.end()) {
        found = m_Entries.emplace(name, Entry()).first;
        // Points at the map's own key rather than at the caller's text, which may be gone after
        // the call. It relies on the key staying in place as long as the entry lives.
        found->second.current.name = found->first.c_str();
    }
    return found->second;
}

}  // namespace host
