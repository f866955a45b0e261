/*
 * Tests the box shown for runtime errors and failed assertions, and what each answer leads to. The
 * fixture is itself the attached window, so a report reaches AskYesNoCancel, which records the
 * text and returns the answer set by the test: Yes goes on, No calls Exit, Cancel hits a
 * breakpoint.
 */
#include "base/ErrorHook.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

#include "platform/HeadlessWindow.h"

namespace {

using platform::BoxAnswer;

/// How a process ends at a breakpoint without a debugger.
#ifdef _WIN32
const auto kEndedAtBreakpoint = testing::ExitedWithCode(static_cast<int>(0x80000003));  // EXCEPTION_BREAKPOINT
#else
const auto kEndedAtBreakpoint = testing::KilledBySignal(SIGTRAP);
#endif

class ErrorHook : public testing::Test, public platform::HeadlessWindow {
protected:
    ErrorHook() { platform::AttachWindow(this); }
    // Detaches the window so that the platform is not left with a pointer to a destroyed fixture.
    ~ErrorHook() override { platform::AttachWindow(nullptr); }

    BoxAnswer AskYesNoCancel(const char* caption, const char* text) override {
        shown = std::string(caption) + '|' + text;
        return answer;
    }

    // Only records the code, so the test process lives on after a No.
    void Exit(int32_t code) override { exitCode = code; }

    BoxAnswer answer = BoxAnswer::Yes;
    std::string shown;
    std::optional<int> exitCode;
};

TEST_F(ErrorHook, TheDefaultBoxNamesTheReportingLine) {
    GetErrorHooks().pfnRuntimeErrorHandler = nullptr;
    ResetErrorHandlers();

    // The report must stay on the very next line, or the expected number is wrong. Its %s has to
    // come out unchanged.
    const std::string line = std::to_string(__LINE__ + 1);
    ReportRuntimeError("100%s wrong");
    EXPECT_EQ(shown, "D_ERROR|Runtime error of type \"D_ERROR\" detected\nMessage \"100%s wrong\"\nFile \"" __FILE__
                     "\"\nLine " +
                         line +
                         "\nYou may attempt to continue, choose\nYes\tto continue execution\n"
                         "No\tto terminate application\nCancel\tto start debug session (int 3)");
    EXPECT_EQ(exitCode, std::nullopt);
}

TEST_F(ErrorHook, NoEndsTheProcessAndCancelBreaks) {
    answer = BoxAnswer::No;
    AssertionHandler("Assert", "a < b", "File.cpp", 7);
    EXPECT_TRUE(shown.starts_with("Assert|Assert Handler called\nCondition \"a < b\" failed\nFile \"File.cpp\"\n"));
    EXPECT_EQ(exitCode, -1);

    answer = BoxAnswer::Cancel;
    // The statement runs in a child process, which the breakpoint ends.
    EXPECT_EXIT(ReportRuntimeError("fault"), kEndedAtBreakpoint, "");
}

}  // namespace
