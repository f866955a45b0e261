#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Quib/GUIShared/Toolkit.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ToolkitFiles.h"
#include "tests/support/ToolkitRenderer.h"

/// A clock that moves only when it is told to.
class ManualToolkitClock final : public IToolkitTimeSource {
public:
    void Advance(int ms) {
        m_frameMs = ms;
        m_nowMs = WrappingAdd(m_nowMs, ms);
    }

    int GetTimeMs() override { return m_nowMs; }
    float GetTimeSeconds() override { return static_cast<float>(m_nowMs) / 1000.0f; }
    int GetFrameMs() override { return m_frameMs; }
    float GetFrameSeconds() override { return static_cast<float>(m_frameMs) / 1000.0f; }

private:
    int m_nowMs = 0;
    int m_frameMs = 0;
};

/// Plays the application: fills the start-up block with files in memory (among them the font "small"), a clock, the
/// recording renderer and its images and faces. It starts no service of the toolkit. A test fails when it ends with a
/// reported error that it has not taken, or with a file left open.
class ToolkitTest : public testing::Test {
protected:
    ToolkitTest();
    ~ToolkitTest() override;

    /// The messages that have reached the error hook since the last call.
    std::vector<std::string> TakeErrors() { return m_errors.Take(); }

    MemoryToolkitFiles files;
    ManualToolkitClock clock;
    RecordingWrapper renderer;

private:
    ErrorRecorder m_errors;
};
