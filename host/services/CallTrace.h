#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/XVec3.h"

namespace host {

/// Describes the calls that the module makes to the services, one line each: `PlayStream("theme.ogg", 1)`.
///
/// Calls that only ask, and those that come by the thousand (memory, quads, sprites), are left out.
class CallTrace {
public:
    /// Nothing is formatted while this is empty.
    std::function<void(const std::string& call)> listener;

    template <class... Args>
    void Note(std::string_view operation, const Args&... args) {
        if (listener) ReportCall(operation, args...);
    }

private:
    /// Out of line, so that a call that nobody listens to costs only the test.
    template <class... Args>
    [[gnu::noinline]] void ReportCall(std::string_view operation, const Args&... args) const {
        Report(operation, {Describe(args)...});
    }
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    static std::string Describe(T value) { return std::to_string(static_cast<int64_t>(value)); }
    static std::string Describe(double value);
    static std::string Describe(const char* text);
    static std::string Describe(std::string_view text);
    static std::string Describe(const XVec3& vector);
    static std::string Describe(const XVec3* vector);

    void Report(std::string_view operation, std::initializer_list<std::string> args) const;
};

}  // namespace host
