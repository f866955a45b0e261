#pragma once

#include <source_location>

/// Receives a fault that the code has detected. When it returns, the reporting routine carries on with its own
/// failure value.
using ErrorHandler = void (*)(const char* type, const char* message, const char* file, int line);

/// The default hooks: a message box that offers to continue, to end the process or to break into the debugger.
void AssertionHandler(const char* type, const char* condition, const char* file, int line);
void RuntimeErrorHandler(const char* type, const char* message, const char* file, int line);

/// The boxes of the default hooks, for hooks that must not break into the debugger. True when the user asked for that.
bool ShowAssertionBox(const char* type, const char* condition, const char* file, int line);
bool ShowRuntimeErrorBox(const char* type, const char* message, const char* file, int line);

/// The one error channel of strings, lists and the toolkit. The application may replace either hook.
struct ErrorHooks {
    ErrorHandler pfnAssertionHandler = AssertionHandler;
    ErrorHandler pfnRuntimeErrorHandler = RuntimeErrorHandler;
};

ErrorHooks& GetErrorHooks();

/// Puts the default hooks back. Always 0.
int ResetErrorHandlers();

/// Hands `message` to the runtime-error hook under the category "D_ERROR", with the caller's file and line.
void ReportRuntimeError(const char* message, std::source_location where = std::source_location::current());
