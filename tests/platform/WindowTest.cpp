/*
 * Exercises the clock, clipboard, message box and exit functions without a desktop. Hosted
 * attaches itself as the window, so module calls reach its overrides, and a test plays the system
 * by changing m_clock or m_systemText directly. The Headless tests attach nothing and see how the
 * module behaves on its own.
 */
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/AnsiLiteral.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Environment.h"
#include "platform/HeadlessWindow.h"

namespace platform {
namespace {

/// The test itself is the host's window.
class Hosted : public testing::Test, public HeadlessWindow {
protected:
    Hosted() { AttachWindow(this); }
    // Runs while the members and overrides are still there, since a destructor's body comes before
    // their end.
    ~Hosted() override { Shutdown(); }

    int64_t ReadClock() override { return m_clock; }
    const char* GetClipboardText() override { return m_systemText.c_str(); }
    void SetClipboardText(const char* text) override { m_systemText = text; }

    int64_t m_clock = 0;
    std::string m_systemText;
};

TEST_F(Hosted, TheClockIsTheWindowsUntilItIsDetached) {
    // One and a half seconds of ticks, which TickCount gives as 1500 milliseconds.
    m_clock = 3 * ClockFrequency() / 2;
    EXPECT_EQ(TickCount(), 1500u);

    AttachWindow(nullptr);
    const int64_t before = ReadSystemClock();
    // The qualifier is needed: inside the fixture the bare name finds Hosted::ReadClock.
    const int64_t now = platform::ReadClock();
    EXPECT_LE(before, now);
    EXPECT_LE(now, ReadSystemClock());
}

TEST(SystemClock, CountsSecondsAtItsFrequency) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    const int64_t before = ReadSystemClock();
    std::this_thread::sleep_for(milliseconds(50));
    const int64_t after = ReadSystemClock();
    const duration<double> passed = steady_clock::now() - start;

    const double counted = static_cast<double>(after - before) / static_cast<double>(ClockFrequency());
    EXPECT_GT(counted, 0.045);
    // The steady clock's span encloses both readings, so the count may exceed it only by the 5 ms
    // allowed for differing clocks.
    EXPECT_LT(counted, passed.count() + 0.005);
}

TEST_F(Hosted, ClipboardTextGoesOutAsUtf8AndComesBackUnchanged) {
    clipboard::SetText("Да\r\n"_ansi);
    EXPECT_EQ(m_systemText, "Да\r\n");
    EXPECT_EQ(clipboard::GetText(), "Да\r\n"_ansi);

    clipboard::Empty();
    EXPECT_EQ(m_systemText, "");
    EXPECT_EQ(clipboard::GetText(), std::nullopt);
}

TEST_F(Hosted, ACopyInAnotherProgramReplacesEveryFormat) {
    const clipboard::Format format = clipboard::RegisterFormat("Controls");
    EXPECT_EQ(clipboard::RegisterFormat("CONTROLS"), format);
    EXPECT_NE(clipboard::RegisterFormat("Other"), format);

    clipboard::SetText("mine");
    clipboard::SetData(format, std::string("a\0b", 3));
    EXPECT_EQ(clipboard::CountFormats(), 2);
    EXPECT_EQ(clipboard::GetData(format), std::string("a\0b", 3));

    // The host's text no longer matches what SetText put there, and that alone must make the
    // module drop its own formats.
    m_systemText = "Чужой";
    EXPECT_FALSE(clipboard::HasFormat(format));
    EXPECT_EQ(clipboard::GetText(), "Чужой"_ansi);
}

TEST(Headless, TheClipboardWorksInsideTheProcess) {
    EXPECT_EQ(clipboard::GetText(), std::nullopt);
    clipboard::SetText(std::string("cut\0off", 7));
    EXPECT_EQ(clipboard::GetText(), "cut");
    Shutdown();
}

TEST(Headless, BoxesAreLoggedAndAnsweredYes) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(AskYesNoCancel("D_ERROR", "Ошибка %s"_ansi), BoxAnswer::Yes);
    // The %s comes out untouched, so the text is not taken as a format, and the log is in UTF-8.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "D_ERROR: Ошибка %s\n");
}

TEST(Headless, ExitEndsTheProcess) {
    EXPECT_EXIT(Exit(3), testing::ExitedWithCode(3), "");
}

}  // namespace
}  // namespace platform
