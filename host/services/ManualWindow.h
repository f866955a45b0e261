#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/HeadlessWindow.h"

namespace host {

/// A window that is all memory: its clock moves only when told to, and it has a clipboard of its own.
class ManualWindow : public platform::HeadlessWindow {
public:
    void AdvanceClock(uint32_t milliseconds) { AdvanceCounts(CountsOf(milliseconds)); }
    void AdvanceCounts(int64_t counts) { m_nClock += counts; }

    /// How far AdvanceClock moves the clock: the fewest counts that a timer measures as at least the milliseconds.
    /// Those are the milliseconds' counts rounded up, or one more where the timer's seconds of them, through the
    /// clock's period, come out a hair short (as 100 ms do at 10 MHz) and its truncation would lose a millisecond.
    static int64_t CountsOf(uint32_t milliseconds) {
        constexpr int64_t kMsPerSecond = 1000;
        const int64_t frequency = platform::ClockFrequency();
        const int64_t seconds = milliseconds / kMsPerSecond;
        const int64_t rest = milliseconds % kMsPerSecond;
        int64_t counts = seconds * frequency + (rest * frequency + kMsPerSecond - 1) / kMsPerSecond;
        const double period = 1.0 / static_cast<double>(frequency);
        while (static_cast<double>(counts) * period * static_cast<double>(kMsPerSecond) < milliseconds) ++counts;
        return counts;
    }

    int64_t ReadClock() override { return m_nClock; }
    const char* GetClipboardText() override { return clipboard.c_str(); }
    void SetClipboardText(const char* text) override { clipboard = text; }

    platform::BoxAnswer AskYesNoCancel(const char* /*caption*/, const char* text) override {
        questions.emplace_back(text);
        return answer;
    }

    void Exit(int32_t code) override { exitCode = code; }

    std::string clipboard;
    /// The texts of the boxes that were shown, and what each is answered.
    std::vector<std::string> questions;
    platform::BoxAnswer answer = platform::BoxAnswer::Yes;
    /// Set when the process was asked to end.
    std::optional<int32_t> exitCode;

private:
    int64_t m_nClock = 0;
};

}  // namespace host
