#include "base/ErrorHook.h"

#include "base/Format.h"
#include "platform/Environment.h"
#include "platform/Window.h"

namespace {

constexpr int kFaultExitCode = -1;
constexpr const char* kChoices =
    "You may attempt to continue, choose\n"
    "Yes\tto continue execution\n"
    "No\tto terminate application\n"
    "Cancel\tto start debug session (int 3)";

constinit ErrorHooks g_hooks;

bool ShowFaultBox(const char* caption, const std::string& fault, const char* file, int line) {
    const std::string text = Format("%s\nFile \"%s\"\nLine %d\n%s", fault, file, line, kChoices);
    const platform::BoxAnswer answer = platform::AskYesNoCancel(caption, text.c_str());
    if (answer == platform::BoxAnswer::No) platform::Exit(kFaultExitCode);
    return answer == platform::BoxAnswer::Cancel;
}

}  // namespace

void AssertionHandler(const char* type, const char* condition, const char* file, int line) {
    if (ShowAssertionBox(type, condition, file, line)) platform::BreakIntoDebugger();
}

void RuntimeErrorHandler(const char* type, const char* message, const char* file, int line) {
    if (ShowRuntimeErrorBox(type, message, file, line)) platform::BreakIntoDebugger();
}

bool ShowAssertionBox(const char* type, const char* condition, const char* file, int line) {
    return ShowFaultBox(type, Format("%s Handler called\nCondition \"%s\" failed", type, condition), file, line);
}

bool ShowRuntimeErrorBox(const char* type, const char* message, const char* file, int line) {
    return ShowFaultBox(type, Format("Runtime error of type \"%s\" detected\nMessage \"%s\"", type, message), file,
                        line);
}

ErrorHooks& GetErrorHooks() {
    return g_hooks;
}

int ResetErrorHandlers() {
    g_hooks = {};
    return 0;
}

void ReportRuntimeError(const char* message, std::source_location where) {
    if (!g_hooks.pfnRuntimeErrorHandler) return;
    g_hooks.pfnRuntimeErrorHandler("D_ERROR", message, where.file_name(), static_cast<int>(where.line()));
}
