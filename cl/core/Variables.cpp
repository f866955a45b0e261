/*
 * Expands one table of variables three times: to define the pointers, to register the client's
 * rows and to fetch the engine's.
 */
#include "cl/core/Variables.h"

#include "engine/EngineInterface.h"
#include "engine/IEngineCvars.h"

#define CLIENT_VARIABLE(name, value, flags) CVar* name = nullptr;
#define ENGINE_VARIABLE(name) CVar* name = nullptr;
#include "cl/core/VariableTable.inc"

namespace {

// The type of a row's value picks the overload. A double converts equally well to int32_t and
// float, so it would not compile.
CVar* Register(const char* name, int32_t value, CVarFlags flags) {
    return gm->pCvars->RegisterInt(name, value, flags);
}

CVar* Register(const char* name, float value, CVarFlags flags) {
    return gm->pCvars->RegisterFloat(name, value, flags);
}

CVar* Register(const char* name, const char* value, CVarFlags flags) {
    return gm->pCvars->RegisterString(name, value, flags);
}

}  // namespace

void RegisterClientVariables() {
    using enum CVarFlag;
#define CLIENT_VARIABLE(name, value, flags) name = Register(#name, value, flags);
#define ENGINE_VARIABLE(name)
#include "cl/core/VariableTable.inc"
}

void FindEngineVariables() {
#define CLIENT_VARIABLE(name, value, flags)
// The 0 matches int32_t exactly, so these rows go through RegisterInt.
#define ENGINE_VARIABLE(name) name = Register(#name, 0, {});
#include "cl/core/VariableTable.inc"
}
