/*
 * Formats each argument of a traced call with the overload for its type, then joins them into one
 * line for the listener.
 */
#include "host/services/CallTrace.h"

#include "base/Format.h"

namespace host {

std::string CallTrace::Describe(double value) {
    return Format("%g", value);
}

// A null pointer is written bare, which tells it apart from the quoted text "null".
std::string CallTrace::Describe(const char* text) {
    return text ? Describe(std::string_view(text)) : "null";
}

std::string CallTrace::Describe(std::string_view text) {
    return Format("\"%s\"", text);
}

std::string CallTrace::Describe(const XVec3& vector) {
    return Format("(%g %g %g)", vector.x, vector.y, vector.z);
}

std::string CallTrace::Describe(const XVec3* vector) {
    return vector ? Describe(*vector) : "null";
}

// Calls the listener untested, since Note has already checked it. An operation without arguments
// reads `Name()`.
void CallTrace::Report(std::string_view operation, std::initializer_list<std::string> args) const {
    std::string list;
    for (const std::string& arg : args) list += list.empty() ? arg : ", " + arg;
    listener(Format("%s(%s)", operation, list));
}

}  // namespace host
