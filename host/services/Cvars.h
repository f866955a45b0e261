#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/IEngineCvars.h"
#include "host/services/Names.h"

namespace host {

class CallTrace;

/// The configuration variables.
///
/// Setting a name that nobody has registered creates the variable; it keeps that value when it is registered later.
class Cvars final : public IEngineCvars {
public:
    explicit Cvars(CallTrace& trace) : m_Trace(trace) {}

    CVar* RegisterFloat(const char* name, float defaultValue, CVarFlags flags) override;
    CVar* RegisterInt(const char* name, int32_t defaultValue, CVarFlags flags) override;
    CVar* RegisterString(const char* name, const char* defaultValue, CVarFlags flags) override;
    CVar* Find(const char* name) override;
    int32_t GetInt(const char* name) override;
    float GetFloat(const char* name) override;
    const char* GetString(const char* name) override;
    void SetInt(const char* name, int32_t value, SetBy by = SetBy::Code) override;
    void SetFloat(const char* name, float value, SetBy by = SetBy::Code) override;
    void SetString(const char* name, const char* value, SetBy by = SetBy::Code) override;
    void Reset(const char* name) override;

    /// In alphabetical order.
    std::vector<std::string_view> GetNames() const;

private:
    struct Entry {
        CVar current;
        CVar initial;
        bool registered = false;
    };

    CVar* Register(const char* name, const CVar& initial, CVarFlags flags);
    /// Null for an empty name.
    CVar* FindOrCreate(const char* name);
    Entry& Obtain(std::string_view name);

    CallTrace& m_Trace;
    NameMap<Entry> m_Entries;
};

/// The value of "r_resolution" for a display mode.
constexpr int32_t PackResolution(uint32_t width, uint32_t height) {
    return static_cast<int32_t>(height << 16 | width);
}

}  // namespace host
