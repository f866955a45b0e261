#pragma once

// GoogleTest's port header takes this one in before its own definitions. Built for Windows without threads (see
// tests/windows/Windows.cmake), GoogleTest leaves out the handle that its death tests keep their child process, pipe
// and event in, and AutoHandle.cpp beside this file builds it.

#if !GTEST_IS_THREADSAFE
namespace testing::internal {

/// Owns a system handle and closes it.
class AutoHandle {
public:
    /// The system's HANDLE, which this header must not take in with the system's headers: their macros would rename
    /// the functions of the programs that include it.
    using Handle = void*;

    AutoHandle();
    explicit AutoHandle(Handle handle);
    ~AutoHandle();
    AutoHandle(const AutoHandle&) = delete;
    AutoHandle& operator=(const AutoHandle&) = delete;

    Handle Get() const { return m_handle; }
    void Reset();
    /// Closes the handle held, unless it is this one, and holds this one.
    void Reset(Handle handle);

private:
    Handle m_handle;
};

}  // namespace testing::internal
#endif
