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
    void AdvanceClock(uint32_t milliseconds) { m_nClock += CountsOf(milliseconds); }

    /// How far AdvanceClock moves the clock: the counts of the milliseconds, rounded up.
    static int64_t CountsOf(uint32_t milliseconds) {
        constexpr int64_t kMsPerSecond = 1000;
        const int64_t frequency = platform::ClockFrequency();
        const int64_t seconds = milliseconds / kMsPerSecond;
        const int64_t rest = milliseconds % kMsPerSecond;
        return seconds * frequency + (rest * frequency + kMsPerSecond - 1) / kMsPerSecond;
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
