#include "base/ErrorHook.h"

#include <cstdio>

#include "base/Format.h"

namespace {

constinit ErrorHooks g_hooks;

void Show(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace

void AssertionHandler(const char* type, const char* condition, const char* file, int line) {
    Show(Format("%s Handler called\nCondition \"%s\" failed\nFile \"%s\"\nLine %d", type, condition, file, line));
}

void RuntimeErrorHandler(const char* type, const char* message, const char* file, int line) {
    Show(Format("Runtime error of type \"%s\" detected\nMessage \"%s\"\nFile \"%s\"\nLine %d", type, message, file,
                line));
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
