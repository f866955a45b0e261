#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/ErrorHook.h"

/// Stands in for the runtime-error hook while it lives, and keeps what is reported.
class ErrorRecorder {
public:
    using Messages = std::vector<std::string>;

    ErrorRecorder()
        : m_previousHook(std::exchange(GetErrorHooks().pfnRuntimeErrorHandler, Record)),
          m_previousRecorder(std::exchange(s_current, this)) {}
    ErrorRecorder(const ErrorRecorder&) = delete;

    ~ErrorRecorder() {
        GetErrorHooks().pfnRuntimeErrorHandler = m_previousHook;
        s_current = m_previousRecorder;
    }

    /// The messages since the last call.
    Messages Take() { return std::exchange(m_messages, {}); }
    /// The source files that those messages name, one for each.
    Messages TakeFiles() { return std::exchange(m_files, {}); }

private:
    static void Record(const char*, const char* message, const char* file, int) {
        s_current->m_messages.push_back(message);
        s_current->m_files.push_back(file ? file : "");
    }

    static inline ErrorRecorder* s_current = nullptr;

    ErrorHandler m_previousHook;
    ErrorRecorder* m_previousRecorder;
    Messages m_messages;
    Messages m_files;
};
