#pragma once

#include <cstdint>

#include "engine/CVar.h"

/// On whose behalf a variable is set: a choice made in a form is the user's.
enum class SetBy : int32_t { Code = 0, User = 1 };

/// The engine's configuration variables. An unknown or empty name is safe everywhere and reads as 0 or "".
class IEngineCvars {
public:
    /// Each returns the one object of that name, never null. A variable that exists keeps its value, so registering
    /// is also how the client finds the engine's own.
    virtual CVar* RegisterFloat(const char* name, float defaultValue, CVarFlags flags) = 0;
    virtual CVar* RegisterInt(const char* name, int32_t defaultValue, CVarFlags flags) = 0;
    virtual CVar* RegisterString(const char* name, const char* defaultValue, CVarFlags flags) = 0;

    /// Null when there is no such variable.
    virtual CVar* Find(const char* name) = 0;

    virtual int32_t GetInt(const char* name) = 0;
    virtual float GetFloat(const char* name) = 0;
    virtual const char* GetString(const char* name) = 0;

    virtual void SetInt(const char* name, int32_t value, SetBy by = SetBy::Code) = 0;
    virtual void SetFloat(const char* name, float value, SetBy by = SetBy::Code) = 0;
    virtual void SetString(const char* name, const char* value, SetBy by = SetBy::Code) = 0;
    /// Puts the variable back to its default, at once.
    virtual void Reset(const char* name) = 0;

protected:
    ~IEngineCvars() = default;
};
