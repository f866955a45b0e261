#include <gmock/gmock.h>

#include "platform/win32/Win32.h"

// After the system's main header, which it needs.
#include <tlhelp32.h>

namespace {

/// The threads of this process, or -1 when the system does not list them.
int ThreadsOfThisProcess() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
    }
    CloseHandle(snapshot);
    return count;
}

class Listener {
public:
    virtual ~Listener() = default;
    virtual void Hear(int value) = 0;
};

class MockListener : public Listener {
public:
    MOCK_METHOD(void, Hear, (int value), (override));
};

// Now and then Wine's end of a process crashes the Unix process, after main has returned, when another thread is still
// there. A thread-safe GoogleTest starts one on Windows for the first thread-local value of each thread, which a trace,
// an expected failure and a mock's expectation all make, and it lasts until the process ends. The Windows build takes
// GoogleTest without threads, so that a test program runs on its main thread alone.
TEST(TestProgram, RunsOnItsMainThreadAlone) {
    SCOPED_TRACE("a trace");
    MockListener listener;
    EXPECT_CALL(listener, Hear(3));
    listener.Hear(3);
    EXPECT_EQ(ThreadsOfThisProcess(), 1);
}

}  // namespace
